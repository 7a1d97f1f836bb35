/*
 * Decides which theme a scene shows and puts its background and effects in place. The choice is
 * read from the settings, checked against what the player owns, and remembered by id in the
 * scene's manager. UpdateCurrentTheme is the one way to a new theme: it runs on creation, when the
 * setting changes and when the player's unlocks or account change, and it ends by raising
 * ThemeUpdated. The static functions reach the manager through a shared handle, which OnCreate
 * sets and OnDisable clears.
 */
#include "economy/themes/theme_manager.h"

#include <algorithm>

#include "economy/currency/currency_manager.h"
#include "economy/themes/theme_placement.h"
#include "platform/engine/engine.h"
#include "platform/engine/ui/view.h"
#include "services/account/player_manager.h"
#include "services/notifications/notification_manager.h"
#include "services/storage/data_table.h"

namespace tarnwick {
namespace {

struct ThemeCatalogue {
  std::vector<ThemeConfiguration> themes =
      LoadRows("Themes/ThemeConfig", [](const Json& row) { return ThemeConfiguration(row); });
};

struct FeaturedThemeId {
  std::string id;
};

// The first theme stands in for one that is unknown.
const ThemeConfiguration* ThemeOrDefault(std::string_view id) {
  if (const ThemeConfiguration* theme = ThemeManager::GetConfigurationForTheme(id)) return theme;
  return ThemeManager::Themes().empty() ? nullptr : &ThemeManager::Themes().front();
}

// The theme chosen, unless it is a paid one that the player does not own, such as the last
// account's after a switch. The choice itself is kept for when it is owned again.
const ThemeConfiguration* ThemeInUse() {
  const ThemeConfiguration* theme = ThemeOrDefault(SettingsAccessLayer::GetTheme());
  // A free theme skips the ownership check. The first theme, returned below, is not checked at
  // all, so the catalogue should begin with one that everybody may use.
  if (theme && theme->Cost() > 0 && !CurrencyManager::IsThemeUnlocked(theme->Id())) {
    return ThemeOrDefault("");
  }
  return theme;
}

// Keeps its node just large enough to cover the parent, whichever point the theme pins it by.
class CoverParent final : public Component {
  // The larger ratio wins, so that neither side falls short. A sprite of 1024 by 1024 in a parent
  // of 1920 by 1080 has the ratios 1.875 and about 1.05, and becomes 1920 by 1920. Until a theme
  // has set a sprite there is nothing to measure.
  void OnLayout() override {
    const Sprite& sprite = GetNode().Get<Image>()->GetSprite();
    if (!sprite) return;
    const Vec2 ratio = GetNode().Parent()->Size() / sprite->size;
    GetNode().SetSize(sprite->size * std::max(ratio.x, ratio.y));
  }
};

}  // namespace

// The handles in the options have to be filled before the manager is added, because it keeps its
// own copy of them and uses them for its first theme.
ThemeManager& ThemeManager::Dress(Node& scene, ThemePosition position) {
  ThemeManagerOptions options{.position = position};
  scene.Add(Picture(Sprite(), ImageFit::Cover)
                .Named("Background")
                .With<CoverParent>()
                .As(options.backgroundImage));
  scene.Add(View("BackEffects").Fill().As(options.backEffects));
  scene.Add(View("FrontEffects").Fill().As(options.frontEffects));
  return scene.AddComponent<ThemeManager>(options);
}

const std::vector<ThemeConfiguration>& ThemeManager::Themes() {
  return RuntimeState<ThemeCatalogue>().themes;
}

// Returns a pointer into the catalogue itself, so it stays valid as long as the catalogue does.
// Null when no record has that id.
const ThemeConfiguration* ThemeManager::GetConfigurationForTheme(std::string_view themeId) {
  const auto found = std::ranges::find(Themes(), themeId, &ThemeConfiguration::Id);
  return found == Themes().end() ? nullptr : &*found;
}

const ThemeConfiguration* ThemeManager::CurrentTheme() {
  // The id may be a temporary string here, which is fine since the result points into the
  // catalogue and not at the id.
  return ThemeOrDefault(Instance() ? Instance()->currentThemeId_ : "");
}

std::string ThemeManager::FeaturedTheme() { return RuntimeState<FeaturedThemeId>().id; }

void ThemeManager::SetFeaturedTheme(std::string themeId) {
  RuntimeState<FeaturedThemeId>().id = std::move(themeId);
}

ThemeManager* ThemeManager::Instance() { return SharedInstance<ThemeManager>().Get(); }

// Store the new choice first: the manager reads it from the settings again.
void ThemeManager::ThemeSettingUpdated() {
  if (ThemeManager* manager = Instance()) manager->UpdateCurrentTheme();
}

Sprite ThemeManager::GetSpriteForImage(std::string_view element) {
  // CurrentTheme falls back to the first theme even without a manager, so the manager has to be
  // tested separately.
  if (!Instance() || !CurrentTheme()) return {};
  const auto path = CurrentTheme()->GetImagePath(element);
  return path ? LoadSprite(*path) : Sprite();
}

// A picture that the theme lacks clears the sprite and logs a warning, so the previous theme's
// picture does not linger. Only the two full-screen pictures are moved to the theme's pivot and
// anchors; a button, for instance, keeps the place its screen gave it.
void ThemeManager::UpdateImage(Image* image, std::string_view element) {
  const ThemeConfiguration* theme = CurrentTheme();
  if (!Instance() || !theme) return;
  if (!image) return Log::Warning("Theme: {}, Image is null: {}", theme->Id(), element);
  image->SetSprite(GetSpriteForImage(element));
  if (!image->GetSprite()) Log::Warning("Theme: {}, Sprite not found: {}", theme->Id(), element);
  if (element == ThemeImage::kBackground || element == ThemeImage::kTable) {
    PlaceForTheme(image->GetNode(), *theme);
  }
}

void ThemeManager::UpdateImageColor(Image& image) {
  if (Instance() && CurrentTheme()) image.SetColor(CurrentTheme()->Color());
}

void ThemeManager::OnCreate() {
  // Has to come before the first update, since UpdateImage does nothing while there is no shared
  // manager.
  SharedInstance<ThemeManager>() = *this;
  // Whatever changes what the player owns: a purchase, a synchronisation, another account.
  NotificationManager::AddObserver(CurrencyManager::kGameModeUnlockedNotification, *this,
                                   &ThemeManager::UpdateCurrentTheme);
  PlayerManager::PlayerInfoUpdated().connect(On(&ThemeManager::UpdateCurrentTheme));
  UpdateCurrentTheme();
}

// By now the scene has been built, so this is in front of all of it.
void ThemeManager::OnStart() {
  if (options_.frontEffects) options_.frontEffects->BringToFront();
}

void ThemeManager::OnDisable() {
  // Another scene's manager may have taken over the handle by now, and it must not be cleared
  // then.
  if (Instance() == this) SharedInstance<ThemeManager>() = {};
}

void ThemeManager::UpdateCurrentTheme() {
  const ThemeConfiguration* theme = ThemeInUse();
  // Many notifications change nothing about the theme in use. Leaving here keeps them from
  // restarting the effects and repainting the scene.
  if (!theme || theme->Id() == currentThemeId_) return;
  // Set before anything is shown, because UpdateImage asks CurrentTheme, which looks up this id.
  // Listeners to ThemeUpdated rely on it in the same way.
  currentThemeId_ = theme->Id();
  if (options_.backgroundImage) ShowBackground(*theme);
  PlaceEffects(*theme);
  ThemeUpdated();
}

void ThemeManager::ShowBackground(const ThemeConfiguration& theme) {
  // A theme without a table picture falls back to its background in a game.
  const bool showsTable =
      options_.position == ThemePosition::Game && theme.GetImagePath(ThemeImage::kTable);
  UpdateImage(options_.backgroundImage.Get(),
              showsTable ? ThemeImage::kTable : ThemeImage::kBackground);
}

void ThemeManager::PlaceEffects(const ThemeConfiguration& theme) {
  // The list is emptied before the old effects are destroyed, and a handle whose node has already
  // gone is passed over.
  for (const Handle<Node>& effect : std::exchange(activeEffects_, {})) {
    if (effect) effect->Destroy();
  }
  for (const ThemePrefabConfiguration& prefab : theme.Prefabs()) {
    const auto& layer = prefab.IsBehindScreen() ? options_.backEffects : options_.frontEffects;
    // An effect needs both its layer and a matching scene: one of type "Main" is skipped in a
    // game, and a position of None skips them all.
    if (!layer || !prefab.AppearsIn(options_.position)) continue;
    activeEffects_.emplace_back(
        GetEngine().GetResources().Instantiate(theme.GetPrefabPath(prefab), *layer));
  }
}

}  // namespace tarnwick
