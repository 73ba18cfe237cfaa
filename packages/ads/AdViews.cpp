/*
 * Builds the advertisement and consent screens as trees of UI objects under an overlay transform.
 * Small helpers place a box and give it an image, a label or a button, and the three builders are
 * sequences of such calls. Nothing here runs over time: the full-screen builder hands its
 * countdown, bar and close button to an AdPanel, while the consent builder returns its buttons for
 * the caller to attach listeners. Positions are in canvas units; only the banner size comes in
 * points.
 */
#include "packages/ads/AdViews.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "packages/ads/AdPanel.h"

namespace ads {

namespace {

using engine::Color;
using engine::Vec2;

constexpr Color kBackdrop{0.05f, 0.06f, 0.08f, 1.0f};
constexpr Color kBadge{0.98f, 0.80f, 0.20f, 1.0f};
constexpr Color kInk{0.05f, 0.06f, 0.08f, 1.0f};
constexpr Color kQuiet{0.70f, 0.74f, 0.80f, 1.0f};
constexpr Color kTrack{0.18f, 0.20f, 0.25f, 1.0f};
constexpr Color kClose{0.85f, 0.87f, 0.90f, 1.0f};
constexpr Color kAccept{0.20f, 0.62f, 0.30f, 1.0f};
constexpr Color kReject{0.30f, 0.34f, 0.42f, 1.0f};
// Points of a banner to canvas units: a phone held sideways is about 360 points tall.
constexpr float kUnitsPerPoint = 1080.0f / 480.0f;

// A box pinned to the point `at` of its parent (fractions of the parent's size), its own point
// `at` there, moved by `offset`; a zero size stretches it over the parent.
engine::GameObject& Box(engine::Transform& parent, std::string name, Vec2 at, Vec2 offset,
                        Vec2 size) {
  engine::GameObject& object = parent.gameObject().scene().CreateObject(std::move(name), &parent);
  auto& rect = engine::RectTransform::Require(object);
  // Only a size of zero in both directions stretches: the anchors go to opposite corners and a
  // zero delta leaves no margin. {0, 50} would still make a fixed box, with no width.
  if (size.x == 0.0f && size.y == 0.0f) {
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
  } else {
    rect.SetAnchors(at, at);
    rect.SetSizeDelta(size);
  }
  // For a fixed box the pivot equals the anchor, so offsets count from the chosen edge: at {1, 1}
  // an offset of {-40, -28} leaves 40 units to the right edge and 28 to the top.
  rect.SetPivot(at);
  rect.SetAnchoredPosition(offset);
  return object;
}

engine::Image& Fill(engine::GameObject& object, Color color) {
  auto& image = object.AddComponent<engine::Image>();
  image.color = color;
  return image;
}

engine::Text& Words(engine::Transform& parent, std::string name, Vec2 at, Vec2 offset, Vec2 size,
                    std::string_view text, int fontSize, Color color,
                    engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter) {
  auto& label = Box(parent, std::move(name), at, offset, size).AddComponent<engine::Text>();
  // A label must not catch taps, or a caption would take them from the button face beneath it.
  label.raycastTarget = false;
  label.fontSize = fontSize;
  label.alignment = alignment;
  label.color = color;
  label.SetText(text);
  return label;
}

engine::Button& Press(engine::Transform& parent, std::string name, Vec2 at, Vec2 offset, Vec2 size,
                      std::string_view caption, Color face, Color ink) {
  engine::GameObject& object = Box(parent, name, at, offset, size);
  Fill(object, face);
  Words(object.transform(), name + "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}, caption, 34,
        ink);
  return object.AddComponent<engine::Button>();
}

// The yellow "Ad" mark every advertisement carries.
void Badge(engine::Transform& parent, std::string name, Vec2 at, Vec2 offset, Vec2 size,
           int fontSize) {
  engine::GameObject& badge = Box(parent, name, at, offset, size);
  Fill(badge, kBadge).raycastTarget = false;
  Words(badge.transform(), name + "Text", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}, "Ad", fontSize,
        kInk);
}

}  // namespace

const Creative& CreativeFor(int served) {
  static constexpr std::array<Creative, 4> kInventory{{
      {"Kumru Coffee",
       "Fresh roast every morning, two streets from you.",
       "Find a shop",
       {0.42f, 0.26f, 0.16f, 1.0f}},
      {"Seagull Ferries",
       "Across the bay in twenty minutes.",
       "See the timetable",
       {0.10f, 0.36f, 0.62f, 1.0f}},
      {"Olive Bakery",
       "Warm bread from six in the morning.",
       "Order now",
       {0.72f, 0.42f, 0.10f, 1.0f}},
      {"Tulip Phones",
       "The new model is in the shops today.",
       "Learn more",
       {0.42f, 0.20f, 0.56f, 1.0f}},
  }};
  // The sign is dropped before the cast, since a negative int turned into size_t would become a
  // huge number. Then the count wraps round the four entries: 5 and -5 both give index 1, and 4
  // starts again at 0.
  return kInventory[static_cast<std::size_t>(served < 0 ? -served : served) % kInventory.size()];
}

// Builds the top row, card, progress bar and hint first and fills in the panel's fields last, once
// the objects they refer to exist. The two kinds share one layout and differ in names and wording
// only. `seconds` is the whole running time and is not checked here.
AdPanel& BuildFullScreenAd(engine::Transform& overlay, FullScreenKind kind,
                           const Creative& creative, float seconds) {
  const bool rewarded = kind == FullScreenKind::Rewarded;
  engine::GameObject& root = Box(overlay, rewarded ? "RewardedAdPanel" : "InterstitialAdPanel",
                                 {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  Fill(root, kBackdrop);  // takes every tap meant for the game under it
  engine::Transform& at = root.transform();
  auto& panel = root.AddComponent<AdPanel>();

  Badge(at, "AdBadge", {0.0f, 1.0f}, {40.0f, -36.0f}, {84.0f, 56.0f}, 32);
  Words(at, "AdKindText", {0.0f, 1.0f}, {150.0f, -36.0f}, {700.0f, 56.0f},
        rewarded ? "Rewarded advertisement" : "Advertisement", 32, kQuiet,
        engine::TextAlignment::MiddleLeft);
  engine::Text& countdown =
      Words(at, "AdCountdownText", {1.0f, 1.0f}, {-250.0f, -36.0f}, {640.0f, 56.0f}, "", 32,
            engine::Color::white, engine::TextAlignment::MiddleRight);
  engine::Button& close = Press(at, "AdCloseBtn", {1.0f, 1.0f}, {-40.0f, -28.0f}, {180.0f, 72.0f},
                                rewarded ? "Close" : "Skip", kClose, kInk);
  // The handler is given as the string "Close", so renaming that method of AdPanel means changing
  // this text too; the compiler does not compare them.
  close.onClick.AddCall(panel, "Close");
  close.gameObject().SetActive(false);

  engine::GameObject& card = Box(at, "AdCard", {0.5f, 0.5f}, {0.0f, 10.0f}, {1280.0f, 640.0f});
  Fill(card, creative.color).raycastTarget = false;
  engine::Transform& face = card.transform();
  Words(face, "AdBrandText", {0.5f, 1.0f}, {0.0f, -120.0f}, {1200.0f, 120.0f}, creative.brand, 88,
        engine::Color::white);
  Words(face, "AdLineText", {0.5f, 0.5f}, {0.0f, 0.0f}, {1200.0f, 90.0f}, creative.line, 42,
        engine::Color::white);
  engine::GameObject& action =
      Box(face, "AdActionBox", {0.5f, 0.0f}, {0.0f, 80.0f}, {460.0f, 100.0f});
  // Looks like a button but is a plain image: it has no Button component, and taps pass through
  // it.
  Fill(action, engine::Color::white).raycastTarget = false;
  Words(action.transform(), "AdActionText", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f},
        creative.action, 38, creative.color);

  engine::GameObject& track =
      Box(at, "AdProgressTrack", {0.5f, 0.0f}, {0.0f, 120.0f}, {1280.0f, 18.0f});
  Fill(track, kTrack).raycastTarget = false;
  // Stretched over the track, so the fill amount is a fraction of the track's 1280 units: 0.5
  // would cover 640.
  engine::GameObject& bar =
      Box(track.transform(), "AdProgressBar", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  engine::Image& fill = Fill(bar, kBadge);
  fill.raycastTarget = false;
  fill.imageType = engine::Image::ImageType::Filled;
  fill.fillMethod = engine::Image::FillMethod::Horizontal;
  fill.SetFillAmount(0.0f);
  Words(at, "AdHintText", {0.5f, 0.0f}, {0.0f, 40.0f}, {1280.0f, 60.0f},
        rewarded ? "Watch to the end to earn your reward." : "The game goes on after the ad.", 30,
        kQuiet);

  panel.duration = seconds;
  panel.remaining = seconds;
  panel.countingText = rewarded ? "Reward in " : "Skip in ";
  panel.doneText = rewarded ? "Reward earned!" : "You can skip the ad";
  panel.countdownText = engine::Ref<engine::Text>(countdown);
  panel.progressBar = engine::Ref<engine::Image>(fill);
  panel.closeButton = engine::Ref<engine::GameObject>(close.gameObject());
  // Written last because it reads countingText. The cast cuts fractions off: 3.0 gives "Skip in 3
  // s" for an interstitial, and 3.9 would too.
  countdown.SetText(panel.countingText + std::to_string(static_cast<int>(seconds)) + " s");
  return panel;
}

engine::GameObject& BuildBanner(engine::Transform& overlay, const Creative& creative, AdSize size,
                                AdPosition position) {
  const bool top = position == AdPosition::Top;
  // Points become canvas units at 1080 / 480 = 2.25 each, so the default 320 by 50 banner is 720
  // by 112.5 units.
  const Vec2 extent{static_cast<float>(size.width) * kUnitsPerPoint,
                    static_cast<float>(size.height) * kUnitsPerPoint};
  // Anchor and pivot share the edge, so the strip lies flush against the top or the bottom and is
  // centred across.
  engine::GameObject& banner =
      Box(overlay, "BannerAd", {0.5f, top ? 1.0f : 0.0f}, {0.0f, 0.0f}, extent);
  Fill(banner, creative.color);
  engine::Transform& at = banner.transform();
  Badge(at, "BannerAdBadge", {0.0f, 1.0f}, {8.0f, -8.0f}, {56.0f, 36.0f}, 24);
  // Starts at 80, past the badge that ends at 8 + 56 = 64. Taking 100 off the width leaves 20
  // units free on the right: a 720 wide banner gives 620 to the text.
  Words(at, "BannerAdBrandText", {0.0f, 0.5f}, {80.0f, 14.0f}, {extent.x - 100.0f, 50.0f},
        creative.brand, 34, engine::Color::white, engine::TextAlignment::MiddleLeft);
  Words(at, "BannerAdLineText", {0.0f, 0.5f}, {80.0f, -28.0f}, {extent.x - 100.0f, 40.0f},
        creative.line, 22, engine::Color::white, engine::TextAlignment::MiddleLeft);
  return banner;
}

ConsentFormView BuildConsentForm(engine::Transform& overlay) {
  engine::GameObject& root =
      Box(overlay, "ConsentFormPanel", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
  Fill(root, kBackdrop);
  engine::GameObject& card =
      Box(root.transform(), "ConsentCard", {0.5f, 0.5f}, {0.0f, 0.0f}, {1300.0f, 760.0f});
  Fill(card, kTrack);
  engine::Transform& at = card.transform();
  Words(at, "ConsentTitleText", {0.5f, 1.0f}, {0.0f, -40.0f}, {1000.0f, 80.0f},
        "This game asks for your consent", 48, kBadge);
  Words(at, "ConsentBodyText", {0.5f, 0.5f}, {0.0f, 60.0f}, {1160.0f, 340.0f},
        "The game and its advertising partners use data from this device, such as its\n"
        "advertising identifier, to show advertisements that suit you and to measure them.\n\n"
        "Either way you play the same game: only the choice of advertisements differs.",
        32, engine::Color::white);
  // The view owns nothing and is good only while the form's objects exist; whoever destroys root
  // must stop using the buttons too.
  ConsentFormView view{&root, nullptr, nullptr, nullptr};
  // The two choices have the same size and mirror each other about the middle: centres at -270 and
  // 270 with a width of 480 leave a gap of 60.
  view.accept = &Press(at, "ConsentAcceptBtn", {0.5f, 0.0f}, {-270.0f, 60.0f}, {480.0f, 110.0f},
                       "Consent", kAccept, engine::Color::white);
  view.reject = &Press(at, "ConsentRejectBtn", {0.5f, 0.0f}, {270.0f, 60.0f}, {480.0f, 110.0f},
                       "Do not consent", kReject, engine::Color::white);
  view.close = &Press(at, "ConsentCloseBtn", {1.0f, 1.0f}, {-20.0f, -20.0f}, {84.0f, 64.0f}, "X",
                      kClose, kInk);
  return view;
}

}  // namespace ads
