/*
 * Reads the running game's state by sending batches of queries and matching the answers to them by
 * position. ReadSettings fetches the saved settings, the order under way and the cargo signs in a
 * single batch. StoreReader::Read adds the layout in further rounds, each built from the answers
 * before it: the store's children, object positions, item counts, then the items themselves.
 * Answers the harness cannot make sense of, such as a malformed order entry or a mismatched object
 * count, end the read with a DriverError.
 */
#include "tests/reliability/StoreReader.h"

#include <algorithm>
#include <string_view>

#include "tests/reliability/Answers.h"
#include "tests/reliability/Fixtures.h"

namespace reliability {

namespace {

// The first store, which the harness plays in, and a store object's child that holds its
// sections.
constexpr char kStore[] = "Magazalar[0]";
constexpr int kBody = 1;

std::string Child(const std::string& path, int index) {
  return path + "/" + std::to_string(index);
}

std::string Pad(int point) {
  return "TeslimKonumlar[" + std::to_string(point) + "]";
}

// The type is used directly as an index into Fixtures(), with no range check, so it has to come
// from a known fixture.
const Fixture& FixtureOf(int type) {
  return Fixtures()[static_cast<std::size_t>(type)];
}

// Gives one part more than there are separators, keeping empty ones: "a;;b" yields "a", "" and
// "b", and empty text yields one empty part. The parts are views into the caller's text, which
// must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (true) {
    const std::size_t end = text.find(separator);
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return parts;
    text.remove_prefix(end + 1);
  }
}

// "BekleyenKargoKutular": "box,product,quantity" entries joined by ";", empty (or never
// written) while no order is under way.
std::optional<OrderUnderWay> ParseOrder(std::string_view entries, int point, int seconds) {
  if (entries.empty() || entries == "0") return std::nullopt;
  OrderUnderWay order;
  order.point = point;
  // A found order has one saved number of seconds, so both ends of the range start equal.
  order.soonest = order.latest = static_cast<float>(seconds);
  for (std::string_view entry : Split(entries, ';')) {
    const std::vector<std::string_view> fields = Split(entry, ',');
    if (fields.size() != 3) {
      throw DriverError("the order under way has an entry `" + std::string(entry) + "`");
    }
    const int box = AnswerInt(fields[0], "an order entry's box");
    const int product = AnswerInt(fields[1], "an order entry's product");
    const std::optional<std::size_t> slot = ProductSlot(product);
    if (!slot) {
      throw DriverError("the order under way holds product " + std::to_string(product) +
                        ", which the harness never ordered");
    }
    // Quantities add up because a product may be spread over several boxes. Box numbers count from
    // 0, so the highest plus one is the box count: "0,5,12;0,7,3;1,5,4" gives 16 units of product
    // 5, 3 of product 7, and 2 boxes.
    order.units[*slot] += AnswerInt(fields[2], "an order entry's quantity");
    order.boxes = std::max(order.boxes, box + 1);
  }
  return order;
}

}  // namespace

// The indices into the answers below follow the order of this list, so a query inserted in the
// middle shifts every index after it. New fixed queries belong before firstStock is taken; with 17
// of them, the five stock counts sit at 17 to 21.
GameView ReadSettings(Session& s) {
  std::vector<std::string> queries{"pref get Para",
                                   "pref get AktifUrunAdet",
                                   "pref get KutuUrunBolum",
                                   "pref get StokUrun" + std::to_string(kCargoBox),
                                   "pref get AktifKutuAdet",
                                   "pref get KutuUrunAdeti",
                                   "pref get SatilanUrunAdet",
                                   "pref get BekleyenKargoKutular",
                                   "pref get BekleyenKargoUrunAdet",
                                   "pref get BekleyenKargoKonum",
                                   "pref get BekleyenKargoSure",
                                   "get field GameManager.BekleyenKargoVar",
                                   "get children " + Pad(kStorePad),
                                   "get children " + Pad(kWholesalerPad),
                                   "get count KargoKutu",
                                   "get count KayitNesne",
                                   "get field GameManager.SonKutuUrunBool"};
  const std::size_t firstStock = queries.size();
  for (int product : kProducts) queries.push_back("pref get StokUrun" + std::to_string(product));
  const std::vector<std::string> a = s.AskAll(queries);
  GameView view;
  StoreState& state = view.state;
  // A default StoreState starts with the first-run money here, but a found state carries no books.
  state.paidIn = 0;
  state.para = AnswerInt(a[0], "Para");
  state.onDisplay = AnswerInt(a[1], "AktifUrunAdet");
  state.capacity = AnswerFloat(a[2], "KutuUrunBolum");
  state.cargoBoxes = AnswerInt(a[3], "the cargo boxes in stock");
  state.boxesOnRacks = AnswerInt(a[4], "AktifKutuAdet");
  state.unitsInBoxes = AnswerInt(a[5], "KutuUrunAdeti");
  state.unitsSold = AnswerInt(a[6], "SatilanUrunAdet");
  state.order = ParseOrder(a[7], AnswerInt(a[9], "BekleyenKargoKonum"),
                           AnswerInt(a[10], "BekleyenKargoSure"));
  view.signs.savedUnits = AnswerInt(a[8], "BekleyenKargoUrunAdet");
  view.signs.underWay = AnswerBool(a[11], "GameManager.BekleyenKargoVar");
  state.recompute = AnswerBool(a[16], "GameManager.SonKutuUrunBool");
  view.signs.storePadBoxes = AnswerInt(a[12], "the store pad's boxes");
  view.signs.wholesalerPadBoxes = AnswerInt(a[13], "the wholesaler pad's boxes");
  view.signs.taggedBoxes = AnswerInt(a[14], "the KargoKutu count");
  view.signs.objectCount = AnswerInt(a[15], "the KayitNesne count");
  for (std::size_t slot = 0; slot < kProducts.size(); ++slot) {
    state.stock[slot] = AnswerInt(a[firstStock + slot], "a stock count");
  }
  return view;
}

// The vectors built here run in parallel: objects, paths and positions share an index, and the
// section paths are listed object by object, section by section. The loops that use them must keep
// that order, or items end up on the wrong shelf.
GameView StoreReader::Read(Session& s) {
  GameView view = ReadSettings(s);
  StoreState& state = view.state;
  const int children =
      AnswerInt(s.Ask("get children " + std::string(kStore)), "the store's children");

  // The placed objects among the store's children, then where they stand.
  std::vector<std::string> names;
  for (int i = 0; i < children; ++i) names.push_back("get name " + Child(kStore, i));
  const std::vector<std::string> childNames = s.AskAll(names);
  std::vector<std::string> objectPaths;
  std::vector<std::string> positions;
  for (int i = 0; i < children; ++i) {
    const std::optional<int> type = FixtureTypeNamed(childNames[static_cast<std::size_t>(i)]);
    // Children that are not fixtures are skipped, yet i still counts them, so the paths keep the
    // real child index.
    if (!type) continue;
    PlacedObject object;
    object.type = *type;
    // Sections are sized up front so that empty ones exist too; layout comparison looks at the
    // number of sections.
    object.sections.resize(static_cast<std::size_t>(FixtureOf(*type).sections));
    state.objects.push_back(std::move(object));
    objectPaths.push_back(Child(kStore, i));
    positions.push_back("get pos " + objectPaths.back());
  }
  // This catches an object whose name was not recognised, or a count that has drifted, before a
  // wrong layout is compared with the books.
  if (static_cast<int>(state.objects.size()) != view.signs.objectCount) {
    throw DriverError("the store holds " + std::to_string(state.objects.size()) +
                      " store objects, but the game counts " +
                      std::to_string(view.signs.objectCount));
  }
  const std::vector<std::string> at = s.AskAll(positions);
  std::vector<std::string> sectionPaths;
  for (std::size_t k = 0; k < state.objects.size(); ++k) {
    PlacedObject& object = state.objects[k];
    const Vec3Answer position = AnswerVec3(at[k], "a store object's position");
    object.x = position.x;
    object.y = position.y;
    object.z = position.z;
    const std::string body = Child(objectPaths[k], kBody);
    for (int section : SectionChildren(s, object.type, body)) {
      sectionPaths.push_back(Child(body, section));
    }
  }

  // The items on each section, in the order they stand.
  std::vector<std::string> countQueries;
  for (const std::string& path : sectionPaths) countQueries.push_back("get children " + path);
  const std::vector<std::string> counts = s.AskAll(countQueries);
  std::vector<std::string> itemQueries;
  for (std::size_t k = 0; k < sectionPaths.size(); ++k) {
    const int items = AnswerInt(counts[k], "a section's item count");
    for (int t = 0; t < items; ++t) {
      // Two queries per item, name then local position, which is why the cursor below moves in
      // steps of two.
      itemQueries.push_back("get name " + Child(sectionPaths[k], t));
      itemQueries.push_back("get local " + Child(sectionPaths[k], t));
    }
  }
  const std::vector<std::string> items = s.AskAll(itemQueries);
  // Both cursors run on across objects. With counts 2, 0 and 1, the first shelf takes answers 0 to
  // 3, the second none, and the third answers 4 and 5.
  std::size_t next = 0;
  std::size_t section = 0;
  for (PlacedObject& object : state.objects) {
    for (auto& shelf : object.sections) {
      const int count = AnswerInt(counts[section++], "a section's item count");
      for (int t = 0; t < count; ++t, next += 2) {
        // Only x along the section is kept, and born stays 0 because the queries do not tell when
        // a box was made.
        shelf.push_back({DigitsOf(items[next], "an item name"),
                         AnswerVec3(items[next + 1], "an item's position").x, 0});
      }
    }
  }
  return view;
}

// The first object of a type is asked and the result reused for later ones, so objects of one type
// must share the same child order. The returned reference stays valid as other types are added,
// since std::map does not move its elements.
const std::vector<int>& StoreReader::SectionChildren(Session& s, int type,
                                                     const std::string& body) {
  const auto known = sectionChildren_.find(type);
  if (known != sectionChildren_.end()) return known->second;
  const int count = AnswerInt(s.Ask("get children " + body), "a body's children");
  std::vector<std::string> names;
  for (int c = 0; c < count; ++c) names.push_back("get name " + Child(body, c));
  const std::vector<std::string> answers = s.AskAll(names);
  std::vector<int> sections;
  for (int n = 0; n < FixtureOf(type).sections; ++n) {
    // Sections are returned in letter order, whatever their order among the children: with
    // "Section B" at child 1 and "Section A" at child 2, the result is 2, 1.
    const std::string name = std::string("Section ") + static_cast<char>('A' + n);
    const auto found = std::find(answers.begin(), answers.end(), name);
    if (found == answers.end()) {
      throw DriverError(std::string(FixtureOf(type).name) + " has no child named " + name);
    }
    sections.push_back(static_cast<int>(found - answers.begin()));
  }
  // Stored only once every section was found, so a throw above leaves no partial entry behind.
  return sectionChildren_[type] = std::move(sections);
}

}  // namespace reliability
