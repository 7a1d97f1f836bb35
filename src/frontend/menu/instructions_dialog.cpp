/*
 * Runs the rules dialog, with tabs on the left and a scrolling reader on the right that holds one
 * page at a time. Building the views binds the handles through which the other methods work, so
 * Open must fill the dialog before OnStart runs. A tapped tab reaches InstructionsSelected, which
 * replaces the reader's content. The height follows the canvas, and each update places the scroll
 * thumb anew from the scroll position.
 */
#include "frontend/menu/instructions_dialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "services/audio/sound_manager.h"
#include "services/build/system_info.h"
#include "services/config/review_manager.h"

namespace tarnwick {
namespace {

// On a wide screen. A taller one gives the page more of its height, up to the tallest.
constexpr float kHeight = 740;
constexpr float kTallest = 1040;
// What the dialog needs around its page, with room to spare.
constexpr float kAround = 400;
constexpr float kSidebarWidth = 330;
constexpr float kPageMargin = 48;
// The page with a margin of 48 on either side, 1256 in all.
constexpr float kReaderWidth = kInstructionPageWidth + 2 * kPageMargin;
constexpr float kThumbHeight = 140;

}  // namespace

InstructionsDialog& InstructionsDialog::Open(Node& opener) {
  auto& dialog = Dialog::Create<InstructionsDialog>(opener, {.title = "How to play"});
  dialog.Fill(Row(dialog.Sidebar(), dialog.Reader()).Gap(36));
  dialog.AddCloseButton(dialog.On(&InstructionsDialog::DismissSelected));
  // The back key closes the rules without the tap that the cross makes.
  dialog.SetBackAction(dialog.On(&InstructionsDialog::DismissSelected));
  return dialog;
}

View InstructionsDialog::Sidebar() {
  return Group(Column(Tab(InstructionsType::Overview, "Overview", "Help"),
                      Tab(InstructionsType::GameVariations, "Variants", "Dice"),
                      Tab(InstructionsType::Online, "Online play", "Globe"),
                      Tab(InstructionsType::Credits, "Credits", "Heart"))
                   .Gap(12)
                   .Pin(Anchor::kTop),
               Column(LinkButton("Contact us", &ContactUsTapped),
                      LinkButton("Privacy policy", &PrivacyButtonTapped),
                      LinkButton("Privacy settings", &ChangePrivacyTapped).Hidden(),
                      Text(fmt::format("Version: {}", CurrentBundleVersion::version),
                           Type::kNote.Sized(22).Colored(Palette::kMist.WithAlpha(0.7f))))
                   .Gap(0)
                   .Pin(Anchor::kBottom))
      .Size(kSidebarWidth, kHeight)
      .As(sidebar_);
}

// Every tab carries its own marker, kept by type, and InstructionsSelected leaves just one of them
// showing. A std::map does not move its entries when others are added, so the handles of earlier
// tabs stay in place while later ones are built.
View InstructionsDialog::Tab(InstructionsType type, std::string text, std::string_view icon) {
  const BoxStyle marker =
      Surface::Outlined({.fill = Palette::kLake, .radius = 28}, Palette::kGold, 3);
  return Row(Panel(marker).Fill().As(selectedImages_[type]), Icon(icon, 44),
             Text(std::move(text), Type::kStrong))
      .Size(kSidebarWidth, 100)
      .Gap(18)
      .Padding(Insets::Symmetric(28, 0))
      .Justified(Align::Start)
      .Backed(Surface::kWell)
      .OnTap(On(&InstructionsDialog::InstructionsSelected, type));
}

View InstructionsDialog::Reader() {
  return Panel(Surface::kWell)
      .Size(kReaderWidth, kHeight)
      .As(reader_)
      .Holding(Scroll(Axis::Vertical, Column().Padding(Insets::Symmetric(0, 40)))
                   .Fill(Insets::Symmetric(0, 4))
                   .As(scrollRect_),
               Panel(Surface::Pill(Surface::kHairline))
                   .Size(10, kThumbHeight)
                   .Pin(Anchor::kRight)
                   .As(scrollThumb_));
}

// The first page takes the same path as a tapped tab, so opening the dialog plays the tap sound
// too.
void InstructionsDialog::OnStart() {
  FitScreen();
  GetEngine().ScreenResized.connect(On(&InstructionsDialog::FitScreen));
  OverviewSelected();
}

void InstructionsDialog::FitScreen() {
  // A canvas 1080 high leaves 680 and gets the minimum of 740, one of 1300 gets 900, and one of
  // 1600 stops at 1040.
  height_ = std::clamp(GetEngine().Canvas().Size().y - kAround, kHeight, kTallest);
  sidebar_->SetSize({kSidebarWidth, height_});
  reader_->SetSize({kReaderWidth, height_});
}

void InstructionsDialog::OnUpdate(float /*seconds*/) {
  // Clamped so that a position beyond either end cannot push the thumb out of the reader.
  const float position = std::clamp(scrollRect_->NormalizedPosition(), 0.0f, 1.0f);
  // At a height of 740 the travel is 552, so the thumb's centre moves from 276 above the middle to
  // 276 below it, and 24 stay free at each end.
  const float travel = height_ - kThumbHeight - kPageMargin;
  scrollThumb_->SetActive(scrollRect_->Range() > 0);
  scrollThumb_->SetOffset({-14, (0.5f - position) * travel});
}

void InstructionsDialog::InstructionsSelected(InstructionsType type) {
  SoundManager::PlaySound(Sounds::ButtonTap);
  for (const auto& [page, marker] : selectedImages_) marker->SetActive(page == type);
  // The old page goes first, or the new one would be added beneath it.
  scrollRect_->Content().DestroyChildren();
  scrollRect_->Content().Add(InstructionPage(type));
  scrollRect_->SetNormalizedPosition(0);
}

void InstructionsDialog::ContactUsTapped() { ReviewManager::LaunchContactPage(); }

void InstructionsDialog::PrivacyButtonTapped() { ReviewManager::LaunchPrivacyPolicyLink(); }

void InstructionsDialog::ChangePrivacyTapped() { Log::Info("Change Privacy Tapped."); }

}  // namespace tarnwick
