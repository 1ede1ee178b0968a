/*
 * Checks the scene's life cycle, hierarchy, loading, singletons, component look-ups and pointer
 * input. Small component types defined here either write their callbacks into a shared string or
 * give the look-ups different class layouts to tell apart. Tests build objects, step frames, and
 * compare the recorded order or the handles, which turn false once their object is gone.
 */
#include <gmock/gmock.h>

#include "engine/scene/singleton.h"
#include "support/world_test.h"

namespace scrapline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SceneTest = WorldTest;

// Writes every callback as "object.step " into a string that it shares with the test, so the notes
// on disabling and destroying can still be read after the component is gone.
struct Recorder : Component {
  explicit Recorder(std::shared_ptr<std::string> steps) : steps(std::move(steps)) {}

  void Note(const char* step) const { *steps += Object().Name() + "." + step + " "; }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void FixedUpdate() override { Note("fixed"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  std::shared_ptr<std::string> steps;
};

// Switches another object on as it is switched on itself.
struct Switcher : Recorder {
  Switcher(std::shared_ptr<std::string> steps, GameObject& switched) : Recorder(std::move(steps)), other(&switched) {}
  void OnEnable() override {
    // Notes its own step first, so the record shows the other object's callbacks as nested inside
    // this one.
    Recorder::OnEnable();
    other->SetActive(true);
  }

  GameObject* other;
};

// Fails in every Update, to show that the failure is logged and the other components still get
// their turn.
struct Thrower : Component {
  void Update() override { throw std::runtime_error("boom"); }
};

struct Manager : Singleton<Manager> {};

// An interface that lies at another place inside each class that has it.
struct Named {
  virtual ~Named() = default;
  virtual std::string Title() const = 0;
};
struct Plain : Component {};
struct Labelled : Component, Named {
  std::string Title() const override { return "labelled"; }
};
struct Padded : Component {
  // Pushes Named further back in PaddedLabelled than it is in Labelled, so a pointer offset
  // remembered for one class would be wrong for the other.
  double padding[3] = {};
};
struct PaddedLabelled : Padded, Named {
  std::string Title() const override { return "padded"; }
};

TEST_F(SceneTest, StepsRunInTheDocumentedOrderPastAFailingComponent) {
  const auto steps = std::make_shared<std::string>();
  const Handle<GameObject> object = GameObject::Build("a", nullptr, [&](GameObject& a) {
    // Comes before the Recorder on the same object, so "a.update" in the result proves that the
    // step went on past the exception.
    a.AddComponent<Thrower>();
    a.AddComponent<Recorder>(steps);
    a.AddChild("b").AddComponent<Recorder>(steps);
    // Nothing wakes while the object is being built, so parent and child go through Awake and
    // OnEnable together once the callback returns.
    EXPECT_EQ(*steps, "");
  });
  // Asked for before the first frame, yet the object lives through that whole frame. Its handle
  // holds until the frame's end, where both objects are disabled before either is destroyed.
  object->Destroy();
  EXPECT_TRUE(object);
  StepFrames();
  EXPECT_EQ(*steps,
            "a.awake b.awake a.enable b.enable a.start b.start a.fixed b.fixed a.update b.update a.late b.late "
            "a.disable b.disable a.destroy b.destroy ");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("boom")));

  GameObject::Create("takes the freed slot");
  // The handle must not come back to life when a new object takes over the place of the old one.
  EXPECT_FALSE(object);
  EXPECT_THROW(object->Name(), DeadHandle);
}

TEST_F(SceneTest, AnObjectSwitchedOnByAnotherThatIsComingOnIsWholeBeforeTheRestOfTheOtherHearOfIt) {
  const auto steps = std::make_shared<std::string>();
  GameObject& later = GameObject::Create("later");
  // Switched off before it gets components, so none of them wakes until the Switcher turns it on.
  later.SetActive(false);
  later.AddComponent<Recorder>(steps);
  for (const char* name : {"l1", "l2", "l3"}) later.AddChild(name).AddComponent<Recorder>(steps);
  GameObject& first = GameObject::Create("first");
  first.SetActive(false);
  first.AddComponent<Switcher>(steps, later);
  first.AddChild("f1").AddComponent<Recorder>(steps);
  EXPECT_EQ(*steps, "");

  first.SetActive(true);
  // A tree wakes as a whole before any of it is enabled. The enabling of "first" brings in
  // "later", which runs through both rounds to its end before "f1" gets its turn.
  EXPECT_EQ(*steps,
            "first.awake f1.awake first.enable "
            "later.awake l1.awake l2.awake l3.awake later.enable l1.enable l2.enable l3.enable "
            "f1.enable ");
}

TEST_F(SceneTest, ReparentingKeepsThePlaceInTheWorld) {
  GameObject& parent = GameObject::Create("parent");
  parent.SetPosition({1, 2});
  parent.SetRotation(90);
  parent.SetLocalScale(2);
  GameObject& child = GameObject::Create("child");
  child.SetPosition({1, 4});
  child.SetParent(&parent);
  // The child stands 2 above the parent. Turned by 90 degrees the parent's x axis points up, and
  // its scale of 2 halves the distance, hence {1, 0}.
  EXPECT_NEAR(Distance(child.LocalPosition(), {1, 0}), 0, 1e-5);
  EXPECT_EQ(child.WorldScale(), (Vec2{1, 1}));
  parent.SetPosition({0, 0});
  // The local {1, 0} is doubled and turned upwards, so the child now follows its parent to {0, 2}.
  EXPECT_NEAR(Distance(child.Position(), {0, 2}), 0, 1e-5);
  // A parent below its own child would close a loop, so it is refused.
  EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
}

TEST_F(SceneTest, AHeldSceneSleepsUntilItIsAllowedInAndManagersSurviveIt) {
  Templates::Register("Next", [](GameObject& root) { root.AddChild("newcomer"); });
  const Handle<GameObject> old = GameObject::Create("old");
  const Handle<Manager> manager = Manager::Instance();
  const auto load = Scene::Current().LoadInBackground("Next");
  // However many frames pass, the load waits at its held progress: the old scene goes on, and
  // nothing of the new one can be found.
  StepFrames(5);
  EXPECT_EQ(load->Progress(), SceneLoad::kHeldProgress);
  EXPECT_TRUE(old);
  EXPECT_FALSE(GameObject::Find("newcomer"));

  load->AllowActivation();
  StepFrames();
  EXPECT_EQ(Scene::Current().Name(), "Next");
  // The old object went with its scene in a single frame, while the manager was carried over.
  EXPECT_FALSE(old);
  EXPECT_TRUE(manager);
  EXPECT_TRUE(GameObject::Find("newcomer"));
  EXPECT_THROW(Scene::Current().Load("Nowhere"), std::out_of_range);
}

TEST_F(SceneTest, ASingletonKeepsItsFirstCopy) {
  const Handle<Manager> first = Manager::Instance();
  EXPECT_EQ(first->Object().Name(), "Manager");
  // A later copy must neither take the first one's place nor clear it when it is destroyed.
  GameObject::Create("second").AddComponent<Manager>().Object().Destroy();
  StepFrames();
  EXPECT_TRUE(first && Manager::Instance() == first);

  Manager::Destroy();
  StepFrames();
  EXPECT_FALSE(Manager::Instance()) << "the named object is still there, without the component";
}

// Look-ups remember their casts by class: each class must keep its own answer and its own place of the interface.
TEST_F(SceneTest, LookUpsFindInterfacesAndBasesWhateverClassesWereAskedBefore) {
  GameObject& first = GameObject::Create("first");
  first.AddComponent<Plain>();
  first.AddComponent<Padded>();
  GameObject& second = first.AddChild("second");
  auto& labelled = second.AddComponent<Labelled>();
  auto& padded = second.AddComponent<PaddedLabelled>();

  // The second pass asks the same questions once the casts have been remembered, and must get the
  // same answers.
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(first.GetComponent<Named>(), nullptr);
    // The cast moves the pointer to the Named part inside the object, and the look-up must return
    // that same address.
    EXPECT_EQ(second.GetComponent<Named>(), static_cast<Named*>(&labelled));
    EXPECT_EQ(second.GetComponent<Padded>(), &padded);
    EXPECT_EQ(first.GetComponent<PaddedLabelled>(), nullptr);
    std::vector<std::string> titles;
    for (const Named* named : first.GetComponentsInChildren<Named>()) titles.push_back(named->Title());
    EXPECT_THAT(titles, ElementsAre("labelled", "padded"));
    // One is the Padded on the first object, the other a PaddedLabelled on its child, found
    // through its base.
    EXPECT_EQ(first.GetComponentsInChildren<Padded>().size(), 2U);
    EXPECT_EQ(second.GetComponentInParent<Plain>(), first.GetComponent<Plain>());
  }
}

TEST_F(SceneTest, TheFirstComponentBelowIsTheFirstOfTheListAndAnInactiveChildsOnlyWhenAskedFor) {
  GameObject& top = GameObject::Create("top");
  GameObject& off = top.AddChild("off");
  auto& hidden = off.AddComponent<Labelled>();
  off.SetActive(false);
  GameObject& deep = top.AddChild("on").AddChild("deep");
  auto& labelled = deep.AddComponent<Labelled>();
  auto& padded = deep.AddComponent<PaddedLabelled>();

  // "off" comes first in the hierarchy but is inactive, so the search goes on to the deeper object
  // unless inactive ones are asked for.
  EXPECT_EQ(top.GetComponentInChildren<Named>(), static_cast<Named*>(&labelled));
  EXPECT_EQ(top.GetComponentInChildren<Named>(true), static_cast<Named*>(&hidden));
  const auto isPadded = [](const Named& named) { return named.Title() == "padded"; };
  EXPECT_EQ(top.FindComponentInChildren<Named>(true, isPadded), static_cast<Named*>(&padded));
  // The search starts at "off" itself, whose one Named has the title "labelled", so the condition
  // turns it down.
  EXPECT_EQ(off.FindComponentInChildren<Named>(false, isPadded), nullptr);
  EXPECT_EQ(off.GetComponentInChildren<Named>(), static_cast<Named*>(&hidden)) << "the object itself counts";
}

TEST_F(SceneTest, TheQuickestTapIsDownForOneFrame) {
  Input::Feed({InputEvent::Kind::PointerDown, {1, 1}});
  // Down and up both arrive before one frame. The release is held back to the next frame, as
  // otherwise code that looks once a frame would miss the tap.
  Input::Feed({InputEvent::Kind::PointerUp, {1, 1}});
  StepFrames();
  EXPECT_TRUE(Input::IsPointerDown() && Input::PointerPressed());
  StepFrames();
  EXPECT_TRUE(!Input::IsPointerDown() && Input::PointerReleased());
}

}  // namespace
}  // namespace scrapline
