// Scenes and templates from content files: every field type, references by path, placed templates with
// their properties and their components' fields overridden, Awake only after the whole file is set, and
// content errors that fail the load cleanly.
#include "platform/scene/scene_loader.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "platform/assets/resources.h"
#include "platform/log/log.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/engine.h"

namespace slugger {
namespace {

constexpr double FRAME = 1.0 / 60.0;

// Global because the loader creates components by class name, which leaves no way to hand a probe
// its own journal through a constructor. The fixture must clear it between tests.
std::vector<std::string> g_journal;

// Carries a field of every supported type, and notes in Awake what it could see of them.
class FieldProbe : public Component {
 public:
  // The starting values here differ from the ones the scene test expects, so a field the loader
  // skipped shows up as a mismatch.
  int count = 0;
  float speed = 0.0f;
  bool flag = false;
  std::string text;
  glm::vec2 v2{0.0f};
  glm::vec3 v3{0.0f};
  glm::vec4 v4{0.0f};
  Color color;
  Curve curve;
  std::vector<int> counts;
  std::vector<std::string> names;
  std::vector<glm::vec3> points;
  std::vector<Color> colors;
  Ref<Object> target;
  // Content names an object by path, and the loader then looks on that object for a component of
  // this type; finding none is an error, as the WrongComponent case shows.
  Ref<FieldProbe> other;
  std::vector<Ref<Object>> targets;
  std::vector<Ref<FieldProbe>> probes;
  // Bound like the others, but must still read empty after a successful load.
  Ref<Object> none;

  // These strings are the keys content files use under "fields". A key that is not bound here
  // fails the load, so renaming one means changing the content as well.
  static void Bind(Binder<FieldProbe>& b) {
    b.Field("count", &FieldProbe::count);
    b.Field("speed", &FieldProbe::speed);
    b.Field("flag", &FieldProbe::flag);
    b.Field("text", &FieldProbe::text);
    b.Field("v2", &FieldProbe::v2);
    b.Field("v3", &FieldProbe::v3);
    b.Field("v4", &FieldProbe::v4);
    b.Field("color", &FieldProbe::color);
    b.Field("curve", &FieldProbe::curve);
    b.Field("counts", &FieldProbe::counts);
    b.Field("names", &FieldProbe::names);
    b.Field("points", &FieldProbe::points);
    b.Field("colors", &FieldProbe::colors);
    b.Field("target", &FieldProbe::target);
    b.Field("other", &FieldProbe::other);
    b.Field("targets", &FieldProbe::targets);
    b.Field("probes", &FieldProbe::probes);
    b.Field("none", &FieldProbe::none);
  }

  // An empty reference adds nothing to the note, so the text itself tells which references were
  // set when Awake ran. std::to_string prints six decimals, so 4.5 reads "4.500000".
  void Awake() override {
    std::string note = GetObject().Name() + ":Awake";
    if (target) note += " target=" + target->Path();
    if (other) note += " other.speed=" + std::to_string(other->speed);
    g_journal.push_back(note);
  }
};

// Cannot work without what it aims at.
class RequiredProbe : public Component {
 public:
  float speed = 0.0f;
  Ref<Object> target;

  static void Bind(Binder<RequiredProbe>& b) {
    b.Field("speed", &RequiredProbe::speed);
    b.RequiredField("target", &RequiredProbe::target);
  }
  void Awake() override { g_journal.push_back(GetObject().Name() + ":Awake"); }
};

class SceneLoaderTest : public ::testing::Test {
 protected:
  SceneLoaderTest() {
    ComponentRegistry::Instance().Register<FieldProbe>("FieldProbe");
    ComponentRegistry::Instance().Register<RequiredProbe>("RequiredProbe");
    g_journal.clear();
  }

  Engine engine;
  // Declared before `loader`, which is constructed from it; members are initialised in declaration
  // order. The path is joined by literal concatenation, so the macro must expand to a string
  // literal.
  Resources resources{SLUGGER_TEST_FIXTURES "/content"};
  SceneLoader loader{resources};
};

TEST_F(SceneLoaderTest, FillsFieldsOfEveryTypeAndObjectProperties) {
  ASSERT_TRUE(loader.LoadScene(engine, "Scenes/AllFields"));
  Object* first = engine.Find("First");
  Object* second = engine.Find("Second");
  Object* child = engine.Find("Second/Child");
  // Stops the test here if an object was not found, since the lines below dereference all three
  // pointers.
  ASSERT_TRUE(first && second && child);

  EXPECT_EQ(first->Layer(), 5);
  EXPECT_EQ(first->Tag(), "Player");
  EXPECT_EQ(first->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
  // Compared with a tolerance, unlike the position and the scale, which must match exactly.
  EXPECT_NEAR(first->GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(first->GetTransform().LocalScale(), glm::vec3(2, 2, 2));
  EXPECT_FALSE(child->ActiveSelf());
  // Being inactive and being disabled are separate properties: the object is switched off and its
  // component is too.
  EXPECT_FALSE(child->GetComponent<FieldProbe>()->Enabled());

  const FieldProbe& p = *first->GetComponent<FieldProbe>();
  EXPECT_EQ(p.count, 7);
  EXPECT_FLOAT_EQ(p.speed, 2.5f);
  EXPECT_TRUE(p.flag);
  EXPECT_EQ(p.text, "hello");
  EXPECT_EQ(p.v2, glm::vec2(1, 2));
  EXPECT_EQ(p.v3, glm::vec3(1, 2, 3));
  EXPECT_EQ(p.v4, glm::vec4(1, 2, 3, 4));
  // The alpha is 128 out of 255, about 0.502. Writing the same division here lets the colours
  // compare exactly.
  EXPECT_EQ(p.color, (Color{1.0f, 0.0f, 0.0f, 128.0f / 255.0f}));
  EXPECT_FLOAT_EQ(p.curve.Evaluate(1.0f), 10.0f);
  EXPECT_EQ(p.counts, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(p.names, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(p.points, (std::vector<glm::vec3>{{0, 0, 1}, {0, 1, 0}}));
  EXPECT_EQ(p.colors, (std::vector<Color>{{0, 1, 0, 1}, {0, 0, 1, 1}}));

  EXPECT_EQ(p.target.Get(), child);
  EXPECT_EQ(p.other.Get(), second->GetComponent<FieldProbe>());
  // Lists keep the order of the file and its duplicates: child appears twice and must not be
  // merged into one entry. The component list below repeats Second's probe in the same way.
  EXPECT_EQ(p.targets, (std::vector<Ref<Object>>{second, child, first, child}));
  EXPECT_EQ(p.probes,
            (std::vector<Ref<FieldProbe>>{second->GetComponent<FieldProbe>(), first->GetComponent<FieldProbe>(),
                                          second->GetComponent<FieldProbe>()}));
  EXPECT_FALSE(p.none);
}

// First refers forward to Second; its Awake already sees Second's fields and its own references, so
// nothing awoke before the whole file was set. The inactive Child does not awake at all.
TEST_F(SceneLoaderTest, AwakesRunOnlyAfterEveryFieldAndReferenceIsSet) {
  ASSERT_TRUE(loader.LoadScene(engine, "Scenes/AllFields"));
  // First's note already holds Second's speed, and Second's note has no other.speed part because
  // its `other` is empty. A line for Child would make the comparison fail.
  EXPECT_EQ(g_journal, (std::vector<std::string>{"First:Awake target=Second/Child other.speed=4.500000",
                                                 "Second:Awake target=First"}));
}

TEST_F(SceneLoaderTest, PlacesTemplatesWithOverridesAndTemplateRelativeReferences) {
  ASSERT_TRUE(loader.LoadScene(engine, "Scenes/WithTemplate"));
  Object* results = engine.Find("UI/Results");
  Object* shop = engine.Find("UI/Shop");
  ASSERT_TRUE(results && shop);

  // Both panels come from placed templates, yet one is inactive and the other active, so an
  // override on one placement does not reach the other.
  EXPECT_FALSE(results->ActiveSelf());
  EXPECT_TRUE(shop->ActiveSelf());
  EXPECT_EQ(results->Layer(), 5);  // from the template
  EXPECT_EQ(results->GetTransform().LocalPosition(), glm::vec3(0, 40, 0));
  EXPECT_EQ(results->GetTransform().LocalScale(), glm::vec3(2, 2, 2));
  EXPECT_EQ(results->GetComponent<FieldProbe>()->text, "panel");
  // Two children: the template's Button and one that the scene adds to this placement. The size is
  // asserted first because the next line indexes entry 1.
  ASSERT_EQ(results->Children().size(), 2u);
  EXPECT_EQ(results->Children()[1]->Name(), "Extra");  // added after the template's own children

  // Inside each placed copy, paths start at that copy's root.
  Object* resultsButton = engine.Find("UI/Results/Button");
  // The same template path leads to a different button in each copy. If paths were resolved from
  // the scene root or shared between copies, Results and Shop would point at the same object.
  EXPECT_EQ(results->GetComponent<FieldProbe>()->target.Get(), resultsButton);
  EXPECT_EQ(resultsButton->GetComponent<FieldProbe>()->target.Get(), results);
  EXPECT_EQ(engine.Find("UI/Shop/Button")->GetComponent<FieldProbe>()->target.Get(), shop);
  EXPECT_EQ(resultsButton->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));

  // The scene's own references reach into placed templates.
  const FieldProbe& field = *engine.Find("Field")->GetComponent<FieldProbe>();
  // Here the path starts at the scene's roots and runs through a placed copy down to its button,
  // so templates must be placed before the scene's references are resolved.
  EXPECT_EQ(field.target.Get(), resultsButton);
  EXPECT_EQ(field.other.Get(), shop->GetComponent<FieldProbe>());
}

// An override sets fields of one component inside the placed copy, by the path from its root (the root
// itself without one, or an object of a template placed inside it); its references are the placing
// file's paths. The template's own values stay where no override reaches: in the other copy, and in
// fields the override does not name.
TEST_F(SceneLoaderTest, OverridesSetFieldsOfComponentsInsideThePlacedCopyOnly) {
  ASSERT_TRUE(loader.LoadScene(engine, "Scenes/WithOverrides"));
  Object* results = engine.Find("UI/Results");
  Object* shop = engine.Find("UI/Shop");
  Object* field = engine.Find("Field");
  ASSERT_TRUE(results && shop && field);

  const FieldProbe& root = *results->GetComponent<FieldProbe>();
  EXPECT_EQ(root.count, 3);
  EXPECT_EQ(root.text, "list") << "a field no override names keeps the template's value";
  // A list set again replaces the template's list, whose references are never looked up.
  EXPECT_EQ(root.targets, (std::vector<Ref<Object>>{shop}));
  const FieldProbe& button = *engine.Find("UI/Results/Button")->GetComponent<FieldProbe>();
  EXPECT_FLOAT_EQ(button.speed, 2.5f);
  EXPECT_EQ(button.target.Get(), field) << "the override's path is the scene's";
  EXPECT_EQ(engine.Find("UI/Results/Inner/Button")->GetComponent<FieldProbe>()->text, "deep");

  const FieldProbe& untouched = *shop->GetComponent<FieldProbe>();
  EXPECT_EQ(untouched.count, 1);
  Object* shopButton = engine.Find("UI/Shop/Button");
  EXPECT_EQ(untouched.targets, (std::vector<Ref<Object>>{shopButton, shop, shopButton}));
  EXPECT_FLOAT_EQ(shopButton->GetComponent<FieldProbe>()->speed, 1.0f);
  EXPECT_EQ(engine.Find("UI/Shop/Inner/Button")->GetComponent<FieldProbe>()->text, "");
}

TEST_F(SceneLoaderTest, InstantiatePlacesATemplateUnderAParentAndAwakesIt) {
  Object& holder = engine.CreateObject("Holder");
  Object* panel = loader.Instantiate(engine, "Prefabs/Panel", &holder);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Path(), "Holder/Panel");
  // The notes hold full paths beginning with "Holder", so the panel was already under its parent,
  // and its references set, when Awake ran. The root awakes before its child.
  EXPECT_EQ(g_journal,
            (std::vector<std::string>{"Panel:Awake target=Holder/Panel/Button", "Button:Awake target=Holder/Panel"}));

  Object* second = loader.Instantiate(engine, "Prefabs/Panel");  // from the cache, at the scene root
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Parent(), nullptr);
  // A Button already exists under Holder/Panel, but the new copy must find its own. The cached
  // template therefore carries no reference resolved for an earlier copy.
  EXPECT_EQ(second->GetComponent<FieldProbe>()->target.Get(), second->FindChild("Button"));
}

TEST_F(SceneLoaderTest, APathFromTheRootSlashReachesTheLoadedSceneFromATemplate) {
  // Field and Bat are created directly in the engine and play the part of the loaded scene; the
  // template is placed under Holder, outside their branch.
  Object& field = engine.CreateObject("Field");
  Object& bat = engine.CreateObject("Bat", &field);
  Object& holder = engine.CreateObject("Holder");
  Object* linked = loader.Instantiate(engine, "Prefabs/SceneLinked", &holder);
  ASSERT_NE(linked, nullptr);
  // The leading slash makes the search begin at the scene's roots, so the target lies outside the
  // copy, whereas `other` on the next line resolves to the copy's own component.
  EXPECT_EQ(linked->GetComponent<FieldProbe>()->target.Get(), &bat);
  EXPECT_EQ(linked->GetComponent<FieldProbe>()->other.Get(), linked->GetComponent<FieldProbe>())
      << "relative as before";

  Log::Capture capture;
  EXPECT_EQ(loader.Instantiate(engine, "Errors/SceneLinkMissing", &holder), nullptr);
  EXPECT_TRUE(capture.Contains("no object at the path \"/Field/Nothing\" (paths start at the loaded scene's roots)"));
}

// `path` is what LoadScene is given; `message` is the beginning of the expected error line, not
// necessarily the whole of it.
struct ContentErrorCase {
  const char* path;
  const char* message;
};
// gtest finds this overload by argument-dependent lookup and prints the content path for a case,
// instead of the raw bytes of two pointers.
void PrintTo(const ContentErrorCase& c, std::ostream* out) { *out << c.path; }

// Joining the fixture with the parameter interface gives each case its own engine and loader, so
// what one failed load leaves behind cannot affect the next.
class SceneLoaderErrorTest : public SceneLoaderTest, public ::testing::WithParamInterface<ContentErrorCase> {};

// Each fault is one error line naming the file and the JSON pointer; the load fails, and what it built
// before the fault is gone without ever having awoken.
TEST_P(SceneLoaderErrorTest, FailsWithOneMessageAndLeavesNothingBuilt) {
  const ContentErrorCase& c = GetParam();
  Log::Capture capture;
  EXPECT_FALSE(loader.LoadScene(engine, c.path));

  std::vector<std::string> errors;
  for (const auto& line : capture.Lines()) {
    // Lines of other levels are ignored; the count of one applies to errors alone, so one fault
    // must not set off a chain of further errors.
    if (line.level == Log::Level::Error) errors.push_back(line.text);
  }
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  // rfind with position 0 can match only at the start, so this is a prefix test. It lets the line
  // run on, as after "column 19" in the syntax case, where the rest of the text is left open.
  EXPECT_EQ(errors[0].rfind(c.message, 0), 0u) << errors[0];

  EXPECT_TRUE(g_journal.empty());
  // In the cases that point at /objects/1 the fault is in the second entry, so an earlier object
  // may already have been built; it must be out of reach of Find straight after the failed load.
  EXPECT_EQ(engine.Find("Good"), nullptr);
  // Marked objects are freed in the deletion flush, so the roots are checked after a frame. The
  // journal is checked again because neither that frame nor the teardown may awake a probe.
  engine.Frame(FRAME);
  EXPECT_TRUE(engine.ActiveScene().Roots().empty());
  EXPECT_TRUE(g_journal.empty());
}

INSTANTIATE_TEST_SUITE_P(
    ContentErrors, SceneLoaderErrorTest,
    ::testing::Values(
        ContentErrorCase{
            "Errors/UnknownClass",
            "content/Errors/UnknownClass.json: /objects/1/components/0/class: unknown component class \"Nope\""},
        ContentErrorCase{
            "Errors/UnknownField",
            "content/Errors/UnknownField.json: /objects/1/components/0/fields/sped: unknown field \"sped\" "
            "of FieldProbe"},
        ContentErrorCase{"Errors/WrongType",
                         "content/Errors/WrongType.json: /objects/1/components/0/fields/speed: expected a number"},
        ContentErrorCase{"Errors/WrongColor",
                         "content/Errors/WrongColor.json: /objects/1/components/0/fields/colors/1: expected a colour"},
        ContentErrorCase{"Errors/BadPath",
                         "content/Errors/BadPath.json: /objects/1/components/0/fields/targets/1: no object at the path "
                         "\"Good/Missing\""},
        ContentErrorCase{
            "Errors/WrongComponent",
            "content/Errors/WrongComponent.json: /objects/1/components/0/fields/other: the object \"Plain\" "
            "carries no component of the field's type"},
        ContentErrorCase{"Errors/UnknownKey",
                         "content/Errors/UnknownKey.json: /objects/1/postion: unknown key \"postion\" of an object"},
        ContentErrorCase{
            "Errors/MissingTemplate",
            "content/Errors/MissingTemplate.json: /objects/1/template: content/Prefabs/Nope.json is missing"},
        // A fault inside a placed template names the template's file and the pointer within it.
        ContentErrorCase{
            "Errors/PlacesBadTemplate",
            "content/Errors/BadPanel.json: /children/0/components/0/fields/count: expected a whole number"},
        // An override names the file it is written in and its place there.
        ContentErrorCase{"Errors/OverrideNoObject",
                         "content/Errors/OverrideNoObject.json: /objects/1/overrides/0/path: no object at the path "
                         "\"Nope\" in the template \"Prefabs/Panel\" (paths start at its root)"},
        ContentErrorCase{"Errors/OverrideNoComponent",
                         "content/Errors/OverrideNoComponent.json: /objects/1/overrides/0/class: the object \"Inner\" "
                         "of the template \"Prefabs/Plain\" carries no FieldProbe"},
        ContentErrorCase{"Errors/OverrideWrongType",
                         "content/Errors/OverrideWrongType.json: /objects/1/overrides/0/fields/count: expected a "
                         "whole number"},
        ContentErrorCase{"Errors/OverrideBadPath",
                         "content/Errors/OverrideBadPath.json: /objects/1/overrides/0/fields/target: no object at the "
                         "path \"Button\" (paths start at the scene's roots)"},
        ContentErrorCase{"Errors/OverrideUnknownKey",
                         "content/Errors/OverrideUnknownKey.json: /objects/1/overrides/0/paht: unknown key \"paht\" "
                         "of an override"},
        ContentErrorCase{"Errors/OverrideNoTemplate",
                         "content/Errors/OverrideNoTemplate.json: /objects/1/overrides: overrides set fields inside "
                         "a placed template, and this object places none"},
        ContentErrorCase{
            "Errors/PlacesCycle",
            "content/Errors/CycleB.json: /children/0/template: the template \"Errors/CycleA\" places itself "
            "(Errors/CycleA -> Errors/CycleB -> Errors/CycleA)"},
        ContentErrorCase{
            "Errors/Syntax",
            "Scene \"Errors/Syntax\" cannot be loaded: content/Errors/Syntax.json: JSON syntax: parse error "
            "at line 2, column 19"},
        // Numbers beyond what a double holds fail in the parser, beyond a float in the field they fill.
        ContentErrorCase{"Errors/BeyondDouble",
                         "Scene \"Errors/BeyondDouble\" cannot be loaded: content/Errors/BeyondDouble.json: "
                         "/objects/1/components/0/fields/speed: the number 1e400 is out of range"},
        ContentErrorCase{"Errors/BeyondDoubleInAnArray",
                         "Scene \"Errors/BeyondDoubleInAnArray\" cannot be loaded: "
                         "content/Errors/BeyondDoubleInAnArray.json: /objects/1/components/0/fields/points/1/1: "
                         "the number -1e400 is out of range"},
        ContentErrorCase{"Errors/BeyondFloat",
                         "content/Errors/BeyondFloat.json: /objects/1/components/0/fields/speed: the number is out "
                         "of range"},
        ContentErrorCase{"Errors/BeyondFloatInAVector",
                         "content/Errors/BeyondFloatInAVector.json: /objects/1/components/0/fields/v3/1: the number "
                         "is out of range"},
        ContentErrorCase{"Errors/BeyondFloatInACurve",
                         "content/Errors/BeyondFloatInACurve.json: /objects/1/components/0/fields/curve/1/in: the "
                         "number is out of range"},
        // A required reference is named where the component is written, whether the field is absent,
        // null, or left unset by a placed template and not supplied by the file that places it.
        ContentErrorCase{"Errors/RequiredUnset",
                         "content/Errors/RequiredUnset.json: /objects/1/children/0/components/0/fields/target: "
                         "RequiredProbe needs \"target\": a path to what it works with"},
        ContentErrorCase{"Errors/RequiredNull",
                         "content/Errors/RequiredNull.json: /objects/1/components/0/fields/target: RequiredProbe "
                         "needs \"target\""},
        ContentErrorCase{"Errors/RequiredLeftByTemplate",
                         "content/Prefabs/Aimer.json: /components/0/fields/target: RequiredProbe needs \"target\""},
        ContentErrorCase{"Errors/Missing",
                         "Scene \"Errors/Missing\" cannot be loaded: content/Errors/Missing.json is missing"},
        // Paths that would leave the content root are refused, not opened.
        ContentErrorCase{
            "../content/Scenes/AllFields",
            "Scene \"../content/Scenes/AllFields\" cannot be loaded: \"../content/Scenes/AllFields\" is not a "
            "resource path"}));

// What a template leaves unset, the file that places it may supply through an override.
TEST_F(SceneLoaderTest, ARequiredReferenceMayComeFromThePlacingFilesOverride) {
  Log::Capture capture;
  ASSERT_TRUE(loader.LoadScene(engine, "Scenes/AimerPlaced"));
  EXPECT_EQ(engine.Find("Aimer")->GetComponent<RequiredProbe>()->target.Get(), engine.Find("Mark"));
  EXPECT_EQ(g_journal, std::vector<std::string>{"Aimer:Awake"});
  EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(SceneLoaderTest, AFailedInstantiateReturnsNullAndTakesBackItsObjects) {
  Object& holder = engine.CreateObject("Holder");
  Log::Capture capture;
  // This fault lies in the template's first child, after work on its root has begun, whereas the
  // missing template below fails before there is anything to build.
  EXPECT_EQ(loader.Instantiate(engine, "Errors/BadPanel", &holder), nullptr);
  EXPECT_TRUE(capture.Contains("content/Errors/BadPanel.json: /children/0/components/0/fields/count"));
  EXPECT_EQ(loader.Instantiate(engine, "Prefabs/Nope", &holder), nullptr);
  EXPECT_TRUE(
      capture.ContainsExactly("Template \"Prefabs/Nope\" cannot be placed: content/Prefabs/Nope.json is missing"));
  // The partly built panel is already hidden from lookups here, and after the flush in the next
  // frame Holder's child list is empty too. Holder itself is left alone.
  EXPECT_EQ(holder.FindChild("BadPanel"), nullptr);
  engine.Frame(FRAME);
  EXPECT_TRUE(holder.Children().empty());
}

}  // namespace
}  // namespace slugger
