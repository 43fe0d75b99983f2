/*
 * Checks how the container fills the objects that it makes or is given. The classes here write a
 * line to a shared journal when they are served, so the number and order of the lines show which
 * constructor, method or property was used and when. A static describe tells the container what it
 * may call. The fixture binds its own journal in the context; a test resolves or injects something
 * and then reads the lines back.
 */
#include "container_fixture.h"
#include "support/engine_test.h"

namespace shop {
namespace {

using engine::Handle;
using tarvo::Bindings;
using tarvo::Description;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

struct Journal {
    std::vector<std::string> lines;
};

/// Notes how it was served.
struct Clerk {
    Clerk() = default;
    explicit Clerk(const std::shared_ptr<Journal>& journal) { journal->lines.emplace_back("constructor"); }
    void setup(Journal& journal) { journal.lines.emplace_back("method"); }
    void setJournal(Journal& journal) { journal.lines.emplace_back("property"); }
};

template <int Marked, bool Method, bool Property>
struct DescribedClerk : Clerk {
    using Clerk::Clerk;

    static void describe(Description<DescribedClerk>& type) {
        type.template constructor<Journal>("journal");
        for (int i = 0; i < Marked; ++i) type.template injectionConstructor<Journal>("journal");
        if (Method) type.injectionMethod(&Clerk::setup, "journal");
        if (Property) type.injectionProperty(&Clerk::setJournal, "journal");
    }
};

class Panel : public engine::Component {
public:
    static void describe(Description<Panel>& type) { type.injectionMethod(&Panel::inject, "journal"); }

private:
    void inject(const std::shared_ptr<Journal>& journal) { journal->lines.push_back(object().name()); }
};

/// Has its base's description, though that base does not lie at its own address.
class PlainPanel final : public Writable, public Panel {
    int capacity() const override { return 0; }
};

struct ScreenValues {
    Handle<engine::Component> _first;
    Handle<engine::Component> _spare;
    Handle<engine::Component> _last;
};

class Screen final : public Panel, private ScreenValues {
public:
    using Values = ScreenValues;
    explicit Screen(Values values) : Values(std::move(values)) {}

    static void describe(Description<Screen>& type) {
        type.injectionMethod(&Screen::setup, "journal").order(2);
        type.base<Panel>();
        type.autoInject(&Screen::last, "last");
        type.autoInject(&Screen::_first, "_first");
        // The tests leave _spare empty; without CanBeNull that would stop the walk, as an empty
        // last does.
        type.autoInject(&Screen::_spare, "_spare", tarvo::CanBeNull);
    }

private:
    void setup(Journal& journal) { journal.lines.push_back(object().name() + " again"); }
    Handle<engine::Component> last() const { return _last; }
};

class Forgetful final : public Panel {
public:
    // Hides the description inherited from Panel without naming that base, so inject would be
    // skipped with no sign unless the container reported it.
    static void describe(Description<Forgetful>&) {}
};

class Injection : public support::EngineTest {
protected:
    // The container must write to this very journal and not to a copy, since the tests read its
    // lines directly.
    Injection() { context.Register(Bindings::ForType<Journal>().ImplementedByInstance(journal)); }

    template <class T>
    std::vector<std::string> create() {
        context.Register(Bindings::ForConcreteType<T>());
        // The second call must return the object already made; if it were made or served again,
        // the journal would hold two lines.
        context.Resolve<T>();
        context.Resolve<T>();
        return std::exchange(journal.lines, {});
    }

    PlainPanel& panel(const char* name) { return root().addChild(name).add<PlainPanel>(); }

    Journal journal;
    tarvo::TarvoContext context{"root"};
};

TEST_F(Injection, ServesAClassInExactlyOneWay) {
    // The marked constructor comes before the method, and the method before the property. With
    // none of them the class is default-constructed, although its description also offers the
    // unmarked constructor that takes a journal.
    EXPECT_THAT((create<DescribedClerk<1, true, true>>()), ElementsAre("constructor"));
    EXPECT_THAT((create<DescribedClerk<0, true, true>>()), ElementsAre("method"));
    EXPECT_THAT((create<DescribedClerk<0, false, true>>()), ElementsAre("property"));
    EXPECT_THAT((create<DescribedClerk<0, false, false>>()), ElementsAre());
}

TEST_F(Injection, RefusesClassesThatItCannotCreate) {
    struct Undescribed {
        explicit Undescribed(int) {}
    };
    // Still lacks place(), like Store, but has a field, and the message calls it abstract instead
    // of an interface.
    struct Partial : Store {
        int size = 0;
    };
    EXPECT_THAT(failureOf([&] { create<Store>(); }), Contains("Type shop.Store is an interface, cannot instantiate"));
    EXPECT_THAT(failureOf([&] { create<Partial>(); }), Contains(HasSubstr("Partial is abstract, cannot instantiate")));
    EXPECT_THAT(failureOf([&] { create<DescribedClerk<2, false, false>>(); }),
                Contains("Only 1 constuctor may be marked with [InjectConstructor]"));
    EXPECT_THAT(failureOf([&] { create<Undescribed>(); }), Contains(HasSubstr("doesn't have public constructor")));
}

TEST_F(Injection, AComponentServiceBelongsToItsHost) {
    engine::SceneObject& host = root().addChild("host");
    const auto onHost = std::make_shared<tarvo::ComponentInstantiator>(host);
    context.Register(Bindings::ForType<Panel>().ImplementedBy<PlainPanel>().InstanciatedBy(onHost));
    context.Register(Bindings::ForConcreteType<engine::Component>().InstanciatedBy(onHost));

    const std::shared_ptr<Panel> service = context.Resolve<Panel>();
    context.Resolve<engine::Component>();
    EXPECT_EQ(service.get(), host.find<Panel>());
    // A count of zero means that this pointer owns nothing: the component lives only as long as
    // its host keeps it.
    EXPECT_EQ(service.use_count(), 0);
    EXPECT_EQ(host.components().size(), 2U);
    EXPECT_THAT(journal.lines, ElementsAre("host"));
}

TEST_F(Injection, WalksRunTimeClassesChildrenFirst) {
    engine::Component& mute = root().addChild().add<engine::Component>();
    Screen& inner = root().addChild("inner").add<Screen>({._first = panel("a"), ._last = mute});
    const Handle<engine::Component> outer =
        root().addChild("outer").add<Screen>({._first = inner, ._last = panel("b")});

    context.InjectDependencies(outer);
    // Fields are walked before the object's own methods run, and _first before last although last
    // is described first. For outer this gives inner's three lines, then "b", then its own two;
    // mute has nothing to write.
    EXPECT_THAT(journal.lines, ElementsAre("a", "inner", "inner again", "b", "outer", "outer again"));

    const auto other = std::make_shared<Journal>();
    // The value given for this call takes the place of the bound journal, and reaches the nested
    // panel too. Inner was served before, which does not keep it from being served again.
    context.InjectDependencies(inner, {tarvo::Dependencies::ForType<Journal>().ResolveByValue(other)});
    EXPECT_THAT(other->lines, ElementsAre("a", "inner", "inner again"));
}

TEST_F(Injection, AFailedWalkNamesTheMemberAndLeavesTheOwnerAlone) {
    Screen& screen = root().addChild("screen").add<Screen>({._first = panel("a")});
    EXPECT_THAT(failureOf([&] { context.InjectDependencies(screen); }),
                ElementsAre("Unable to inject dependencies on Screen.last",
                            "Cannot inject dependencies on null autoInject member : shop.Screen.last"));
    // The panel in _first had been served when last was found empty; nothing is undone, and the
    // screen's own methods have not run.
    EXPECT_THAT(journal.lines, ElementsAre("a"));

    EXPECT_THAT(
        failureOf([&] { tarvo::TarvoContext("empty").InjectDependencies(screen); }),
        ElementsAre("Unable to inject dependencies on Screen._first",
                    "No binding found for parameter 'shop.Journal journal' of method of 'shop.Panel'",
                    "Unable to resolve instance of 'shop.Journal'", "No Binding exist for type : shop.Journal"));
    EXPECT_THAT(failureOf([&] { context.InjectDependencies(Handle<Panel>()); }),
                ElementsAre("Cannot inject dependencies on null value"));
}

TEST_F(Injection, ADescriptionIsNeverMissedInSilence) {
    struct Hidden final : Store {
        std::string place() const override { return ""; }
    };
    // The pointer's type is all that the container is told, and Hidden has no description, so it
    // must refuse instead of treating the object as a plain Store.
    const std::shared_ptr<Store> hidden = std::make_shared<Hidden>();
    EXPECT_THAT(failureOf([&] { context.InjectDependencies(hidden); }), ElementsAre(HasSubstr("only known by a base")));

#ifndef __clang__
    EXPECT_THAT(failureOf([&] { context.InjectDependencies(root().add<Forgetful>()); }),
                ElementsAre("The description of shop.Forgetful leaves out that of its base shop.Panel"));
#endif
}

}  // namespace
}  // namespace shop
