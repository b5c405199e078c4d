// What must allocate nothing once it has run once, held to it with a counting operator new: a drawable
// shown and hidden again (a pooled city block), a label re-measured with a new distance every frame, a
// timed sequence started every pitch, and a run-wide event whose subscribers come and go with each scene
// load without it ever being raised.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/event/event.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_world.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/engine.h"
#include "platform/text/text_format.h"
#include "platform/ui/font_library.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "support/counting_new.h"
#include "support/installed_system.h"

namespace slugger {
namespace {

using testing::AllocationCount;
using testing::CountedSpan;

constexpr double FRAME = 1.0 / 60.0;

std::string Describe(const AllocationCount& counted) {
  return std::to_string(counted.count) + " allocations, " + std::to_string(counted.bytes) + " bytes";
}

TEST(SteadyAllocations, DrawablesShownAndHiddenAgainKeepTheirPlacesInTheRenderWorld) {
  Engine engine;
  RenderWorld& world = testing_support::InstallSystemsKeeping<RenderWorld>(engine);
  // A block of renderers, and a light and a trail beside them, as a pooled city block has.
  std::vector<Object*> blocks;
  for (int i = 0; i < 8; ++i) {
    Object& block = engine.CreateObject("Block" + std::to_string(i));
    for (int part = 0; part < 4; ++part) {
      engine.CreateObject("Part", &block).AddComponent<MeshRenderer>();
    }
    block.AddComponent<Light>();
    block.AddComponent<TrailRenderer>();
    blocks.push_back(&block);
  }
  const auto cycle = [&] {
    for (size_t i = 0; i < blocks.size(); i += 2) blocks[i]->SetActive(false);
    for (size_t i = 1; i < blocks.size(); i += 3) blocks[i]->SetActive(false);
    for (Object* block : blocks) block->SetActive(true);
  };
  cycle();  // the lists reach their size
  AllocationCount counted;
  {
    const CountedSpan span;
    for (int i = 0; i < 20; ++i) cycle();
    counted = span.Counted();
  }
  EXPECT_EQ(counted.count, 0u) << Describe(counted);
  // Every place still right after the last entries took the leavers' places: exactly what is shown.
  for (size_t i = 0; i < blocks.size(); i += 3) blocks[i]->SetActive(false);
  std::set<const Component*> shown;
  for (const Object* block : blocks) {
    if (!block->ActiveInHierarchy()) continue;
    for (const auto& part : block->Children()) shown.insert(part->GetComponent<MeshRenderer>());
  }
  EXPECT_EQ(std::set<const Component*>(world.MeshRenderers().begin(), world.MeshRenderers().end()), shown);
  EXPECT_EQ(world.Lights().size(), 5u);
  EXPECT_EQ(world.Trails().size(), 5u);
}

TEST(SteadyAllocations, ALabelReMeasuredWithEachNewDistanceAllocatesNothing) {
  ASSERT_TRUE(FontLibrary::Instance().IsAvailable(FontLibrary::LATIN_FONT_PATH)) << "install fonts-dejavu-core";
  Localization::SetLanguage("en");
  Engine engine;
  struct Case {
    Label::Overflow overflow;
    glm::vec2 size;
  };
  // A size that fits, and one that makes the shrinking label search for its font size.
  const Case cases[] = {{Label::Overflow::ShrinkContent, {300.0f, 80.0f}},
                        {Label::Overflow::ShrinkContent, {40.0f, 30.0f}},
                        {Label::Overflow::ClampContent, {300.0f, 80.0f}},
                        {Label::Overflow::ResizeFreely, {300.0f, 80.0f}},
                        {Label::Overflow::ResizeHeight, {60.0f, 80.0f}}};
  for (const Case& c : cases) {
    Label& label = engine.CreateObject("Distance").AddComponent<Label>();
    label.fontSize = 48;
    label.overflow = c.overflow;
    label.size = c.size;
    for (const int metres : {8888, 88, 8}) label.SetText(FormatText("{0}M", metres));  // the room distances need
    AllocationCount counted;
    {
      const CountedSpan span;
      for (int metres = 0; metres < 300; ++metres) {
        label.size = c.size;
        label.SetText(FormatText("{0}M", metres));
      }
      counted = span.Counted();
    }
    EXPECT_EQ(counted.count, 0u) << "overflow " << static_cast<int>(c.overflow) << ": " << Describe(counted);
  }
}

TEST(SteadyAllocations, ALabelGivenLongLinesAgainAndAgainAllocatesNothing) {
  ASSERT_TRUE(FontLibrary::Instance().IsAvailable(FontLibrary::LATIN_FONT_PATH)) << "install fonts-dejavu-core";
  Localization::SetLanguage("en");
  Engine engine;
  Label& label = engine.CreateObject("Caption").AddComponent<Label>();
  label.fontSize = 34;
  label.overflow = Label::Overflow::ShrinkContent;
  label.size = {360.0f, 96.0f};
  // Lines longer than a string holds in place, each laid out once for the room it needs.
  std::string caption;
  const auto write = [&caption](int ms) {
    FormatTextInto(caption, "EARLY\n{0} ms, bat at 162.3 degrees", {std::to_string(ms)});
  };
  caption.reserve(96);
  write(-9999);
  label.AssignText(caption);
  AllocationCount counted;
  {
    const CountedSpan span;
    for (int ms = -300; ms < 300; ms += 7) {
      write(ms);
      label.AssignText(caption);
    }
    counted = span.Counted();
  }
  EXPECT_EQ(counted.count, 0u) << Describe(counted);
}

class Pitch : public Component {
 public:
  int thrown = 0;
  Sequence Throw(float windUp) {
    co_await Wait(windUp);
    co_await NextFrame();
    ++thrown;
  }
};

TEST(SteadyAllocations, TimedSequencesStartedEveryPitchReuseTheirFrames) {
  Engine engine;
  Pitch& pitch = engine.CreateObject("Pitcher").AddComponent<Pitch>();
  const auto pitchOnce = [&] {
    pitch.StartSequence(pitch.Throw(0.05f));
    for (int frame = 0; frame < 6; ++frame) engine.Frame(FRAME);
  };
  pitchOnce();
  AllocationCount counted;
  {
    const CountedSpan span;
    for (int i = 0; i < 10; ++i) pitchOnce();
    counted = span.Counted();
  }
  EXPECT_EQ(counted.count, 0u) << Describe(counted);
  EXPECT_EQ(pitch.thrown, 11);
}

class Listener : public Component {
 public:
  void Hear() {}
};

TEST(SteadyAllocations, SubscribersThatEndWithTheirSceneDoNotPileUpInAnEventNeverRaised) {
  Signal<> languageChanged;  // run-wide, and never raised while the scenes come and go
  Engine engine;
  const auto loadScene = [&] {
    std::vector<Object*> labels;
    for (int i = 0; i < 50; ++i) {
      Object& object = engine.CreateObject("Label");
      languageChanged.Listeners().Subscribe(&object.AddComponent<Listener>(), &Listener::Hear);
      labels.push_back(&object);
    }
    engine.Frame(FRAME);
    for (Object* object : labels) engine.Destroy(*object);
    engine.Frame(FRAME);  // frees them
  };
  for (int i = 0; i < 3; ++i) loadScene();
  const int64_t before = testing::LiveHeapBytes();
  for (int i = 0; i < 30; ++i) loadScene();
  EXPECT_EQ(testing::LiveHeapBytes() - before, 0) << "bytes still held after 30 more loads";
  EXPECT_EQ(languageChanged.Listeners().HandlerCount(), 0u);
}

}  // namespace
}  // namespace slugger
