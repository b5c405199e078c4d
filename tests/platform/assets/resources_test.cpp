// Built-in resources by path: data assets filled from their bound fields, and failures that log and
// return nothing.
#include "platform/assets/resources.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/log/log.h"

namespace slugger {
namespace {

struct Tuning {
  float speed = 0.0f;
  int count = 0;
  std::string label = "default";
  Color tint;
  Curve ease;
  std::vector<int> steps;
  int untouched = 42;

  // The keys are the JSON names matched at load. A bound field whose key is absent from the JSON
  // keeps its initializer, so binding "untouched" is what lets the tests show that 42 survives.
  static void Bind(Binder<Tuning>& b) {
    b.Field("speed", &Tuning::speed);
    b.Field("count", &Tuning::count);
    b.Field("label", &Tuning::label);
    b.Field("tint", &Tuning::tint);
    b.Field("ease", &Tuning::ease);
    b.Field("steps", &Tuning::steps);
    b.Field("untouched", &Tuning::untouched);
  }
};

// Fields a class inherits bind like its own.
struct DerivedTuning : Tuning {
  int extra = 0;
  // This Bind hides Tuning's and does not call it, so count, label and the rest stay unbound here.
  // `&DerivedTuning::speed` has the type `float Tuning::*`, so the binder has to accept a pointer
  // to a base class member.
  static void Bind(Binder<DerivedTuning>& b) {
    b.Field("speed", &DerivedTuning::speed);
    b.Field("extra", &DerivedTuning::extra);
  }
};

TEST(Resources, BindsInheritedFields) {
  DerivedTuning tuning;
  BindContext context("inline");
  EXPECT_TRUE(BindFields(tuning, nlohmann::json{{"speed", 3.5}, {"extra", 2}}, context));
  EXPECT_FLOAT_EQ(tuning.speed, 3.5f);
  EXPECT_EQ(tuning.extra, 2);
}

TEST(Resources, LoadsADataAssetFromItsBoundFields) {
  Resources resources(SLUGGER_TEST_FIXTURES "/content");
  EXPECT_TRUE(resources.Exists("Data/Tuning"));
  std::unique_ptr<Tuning> tuning = resources.LoadAsset<Tuning>("Data/Tuning");
  ASSERT_NE(tuning, nullptr);
  EXPECT_FLOAT_EQ(tuning->speed, 20.5f);
  EXPECT_EQ(tuning->count, 3);
  EXPECT_EQ(tuning->label, "fast");
  EXPECT_EQ(tuning->tint, (Color{1.0f, 0.5f, 0.0f, 1.0f}));
  EXPECT_FLOAT_EQ(tuning->ease.Evaluate(0.25f), 0.25f);
  EXPECT_EQ(tuning->steps, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(tuning->untouched, 42);  // absent from the file: keeps its default
}

TEST(Resources, AMissingOrWrongAssetIsNullAndLogged) {
  Resources resources(SLUGGER_TEST_FIXTURES "/content");
  Log::Capture capture;
  EXPECT_EQ(resources.LoadAsset<Tuning>("Data/Nope"), nullptr);
  EXPECT_TRUE(capture.ContainsExactly("Asset \"Data/Nope\" cannot be loaded: content/Data/Nope.json is missing"));
  // One field of the wrong type fails the whole asset, rather than giving a half-filled object.
  // The log names the file and the path of the field inside it.
  EXPECT_EQ(resources.LoadAsset<Tuning>("Data/BadTuning"), nullptr);
  EXPECT_TRUE(capture.ContainsExactly("content/Data/BadTuning.json: /speed: expected a number"));
  EXPECT_FALSE(resources.Exists("Data/Nope"));
}

TEST(Resources, RefusesPathsThatCouldLeaveTheContentRoot) {
  // In order: empty, absolute, leading "..", an inner ".." that would still end inside the root,
  // an empty segment, a "." segment, a backslash and a trailing slash. The check judges the text
  // alone, so even a path that resolves to a real asset is refused.
  for (const char* path : {"", "/etc/passwd", "../content/Data/Tuning", "Data/../Data/Tuning", "Data//Tuning",
                           "./Data/Tuning", "Data\\Tuning", "Data/"}) {
    EXPECT_FALSE(Resources::IsResourcePath(path)) << path;
  }
  EXPECT_TRUE(Resources::IsResourcePath("Prefabs/Chara/05_monk"));
  // A name that merely starts with a dot is allowed; the refused segments are exactly "." and
  // "..".
  EXPECT_TRUE(Resources::IsResourcePath("Data/.hidden"));

  // With the root at content/Data, "../Data/Tuning" would lead to a file that exists, so the
  // refusal comes from the path check and not from a failed lookup.
  Resources resources(SLUGGER_TEST_FIXTURES "/content/Data");
  EXPECT_FALSE(resources.Exists("../Data/Tuning"));
  std::string error;
  EXPECT_EQ(resources.Read("../Data/Tuning", error), nullptr);
  EXPECT_NE(error.find("is not a resource path"), std::string::npos);
}

TEST(Resources, LocatesAPictureUnderTheFirstRootHoldingItAndRefusesUnsafeAddresses) {
  // The first root does not exist, so finding the file proves that the search moves on to the next
  // root.
  Resources resources(std::vector<std::string>{"/nonexistent/root", SLUGGER_CONTENT_DIR});
  std::string path;
  std::string error;
  ASSERT_TRUE(resources.LocateFile("Scenes/Game.json", path, error)) << error;
  EXPECT_EQ(path, std::string(SLUGGER_CONTENT_DIR) + "/Scenes/Game.json");
  EXPECT_FALSE(resources.LocateFile("Assets/none.png", path, error));
  EXPECT_NE(error.find("Assets/none.png is missing"), std::string::npos);
  for (const char* address : {"../content/Scenes/Game.json", "/etc/passwd", "Scenes\\Game.json", "Scenes/../../x"}) {
    // Cleared so that a message left by the previous address cannot satisfy the check below.
    error.clear();
    EXPECT_FALSE(resources.LocateFile(address, path, error)) << address;
    EXPECT_NE(error.find("not a content address"), std::string::npos) << address;
  }
}

}  // namespace
}  // namespace slugger
