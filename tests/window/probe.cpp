// A window whose colour tells what has reached it: blue at first, red once its button has been
// clicked, and green while its field holds "Tarn" (black while it holds anything else).
#include "platform/desktop/system/paths.h"
#include "platform/desktop/window_host.h"
#include "platform/engine/ui/input_field.h"
#include "platform/engine/ui/view.h"

int main() {
  using namespace tarnwick;
  Runtime runtime;
  const auto resources = std::make_shared<Resources>(ResourceFolder());
  auto& host = runtime.Provide(std::make_shared<WindowHost>(*resources, WindowHost::Options{}));
  Engine& engine = Engine::Install(host, resources);

  Handle<Box> screen;
  Handle<InputField> field;
  engine.Scene().Add(Panel({.fill = kWhite})
                         .Fill()
                         .Tint({0, 0, 1})
                         .As(screen)
                         .Holding(Text("Click", {}).Size(400, 200).Pin(Anchor::kTopLeft).OnTap([&] {
                           screen->SetColor({1, 0, 0});
                         }),
                                  Group()
                                      .Size(400, 200)
                                      .Pin(Anchor::kTopRight)
                                      .With<InputField>(InputField::Settings{})
                                      .As(field)));
  field->Changed.connect(
      [&] { screen->SetColor(field->GetText() == "Tarn" ? Color{0, 1, 0} : kBlack); });

  host.Run(engine);
  engine.Shutdown();
}
