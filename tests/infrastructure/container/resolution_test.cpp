/*
 * Checks how a context picks a binding for a type and a name, makes the object and reports
 * failure. A binding goes in through Register, and Resolve hands out its object, which is kept for
 * later requests. The disk stores return from place() the path that they were given, so the text
 * read back tells which binding or dependency was used. Failures are compared as chains of
 * messages, outermost first.
 */
#include "container_fixture.h"

namespace shop {
namespace {

using tarvo::Bindings;
using tarvo::Dependencies;
using tarvo::TarvoContext;
using testing::Contains;
using testing::ElementsAre;

tarvo::Dependency basePath(const char* path) {
    return Dependencies::ForName("basePath").ResolveByValue(path);
}

class Resolution : public testing::Test {
protected:
    static void bindDisk(TarvoContext& context, const tarvo::BindingName& name, const char* path) {
        context.Register(Bindings::ForType<Store>(name).ImplementedBy<DiskStore>().DependsOn(basePath(path)));
    }

    TarvoContext root{"root"};
};

TEST_F(Resolution, KeepsOneObjectForEachBindingAndFindsItByExactTypeOnly) {
    root.Register(Bindings::ForType<Store>().ImplementedBy<MemoryStore>());
    root.Register(Bindings::ForType<Store>("other").ImplementedBy(tarvo::classOf<MemoryStore>()));

    EXPECT_EQ(root.Resolve<Store>(), root.Resolve<Store>("__$UNNAMED__"));
    // shared_from_this throws unless the object was first owned through a pointer that shows its
    // enable_shared_from_this base, so the container must not create it as a bare Store.
    EXPECT_EQ(dynamic_cast<MemoryStore&>(*root.Resolve<Store>()).shared_from_this(), root.Resolve<Store>());
    EXPECT_NE(root.Resolve<Store>(), root.Resolve<Store>("other"));
    EXPECT_THAT(failureOf([&] { root.Resolve<MemoryStore>(); }),
                Contains("No Binding exist for type : shop.MemoryStore"));
}

TEST_F(Resolution, PrefersTheFirstMarkedBindingThenTheUnnamedOneThenTheFirst) {
    // In order of registration; "-" is the unnamed binding and "!" the default mark.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"a", "b"}, "a"},   {{"a", "-", "b"}, "-"},    {{"a", "b!", "-"}, "b!"},
        {{"-", "b!"}, "b!"}, {{"a!", "b!", "c"}, "a!"},
    };
    for (const auto& [names, expected] : cases) {
        TarvoContext context("root");
        for (const std::string& name : names) {
            // The path is the binding's own name, mark included, so place() tells which binding
            // was chosen. For "a", "b!", "-" the marked one wins over the unnamed one, and the
            // result is "b!".
            auto builder = Bindings::ForType<Store>(name == "-" ? tarvo::BindingName() : name)
                               .ImplementedByInstance(std::make_shared<DiskStore>(name));
            context.Register(name.ends_with('!') ? builder.MakeDefault() : builder);
        }
        EXPECT_EQ(context.Resolve<Store>()->place(), expected);
    }
}

TEST_F(Resolution, ServesSeveralTypesWithOneObject) {
    root.Register(
        Bindings::ForType<Store>("a").AndForType<Writable>().ImplementedBy<DiskStore>().DependsOn(basePath("/a")));
    // Since the first matching dependency wins, the result "/b" shows that "lost" is dropped when
    // AndForType adds a type; dependencies have to follow the last AndForType.
    root.Register(Bindings::ForType<Store>("b")
                      .ImplementedBy<DiskStore>()
                      .DependsOn(basePath("lost"))
                      .AndForType<Writable>()
                      .AndForType<DiskStore>()
                      .DependsOn(basePath("/b")));

    EXPECT_EQ(root.Resolve<Writable>()->capacity(), 7);
    // Both bindings serve Writable, and the first one registered answers. The Store and Writable
    // parts of a DiskStore lie at different addresses, so the pointers are compared after a cast.
    EXPECT_EQ(dynamic_cast<Store*>(root.Resolve<Writable>().get()), root.Resolve<Store>("a").get());
    EXPECT_EQ(root.Resolve<Store>("b"), root.Resolve<DiskStore>());
    EXPECT_EQ(root.Resolve<Store>("b")->place(), "/b");
}

TEST_F(Resolution, AChildHidesTheTypesItBindsAndLeavesTheRestToItsParent) {
    bindDisk(root, "named", "parent");
    root.Register(Bindings::ForConcreteType<Till>());
    TarvoContext child(root);
    bindDisk(child, {}, "child");

    EXPECT_EQ(child.Resolve<Store>()->place(), "child");
    // The Till is bound in the parent and made there, so its stores come from the parent and not
    // from the child that was asked.
    EXPECT_EQ(child.Resolve<Till>()->main->place(), "parent");
    EXPECT_EQ(child.Resolve<Till>("__$UNNAMED__"), root.Resolve<Till>());
    // Binding any Store in the child hides the parent's whole set for that type, so the parent's
    // "named" is not looked for.
    EXPECT_THAT(failureOf([&] { child.Resolve<Store>("named"); }),
                ElementsAre("Unable to resolve instance of 'shop.Store' named 'named'",
                            "No Binding with name 'named' found for type shop.Store"));
    // Writable is bound in neither context, so the child passes the request on and each context
    // adds its own message.
    EXPECT_THAT(
        failureOf([&] { child.Resolve<Writable>(); }),
        ElementsAre("Unable to resolve instance of 'shop.Writable'", "Unable to resolve instance of 'shop.Writable'",
                    "No Binding exist for type : shop.Writable"));
}

TEST_F(Resolution, TheFirstMatchingDependencyWinsAndServesOnlyItsOwnBinding) {
    bindDisk(root, {}, "default");
    bindDisk(root, "spare", "spare");
    int made = 0;
    // For main, the first two do not match: the name differs, and DiskStore is not the parameter's
    // declared type, Store. The third is for backup, so the factory serves main. Backup matches
    // the third before the factory is reached.
    root.Register(Bindings::ForConcreteType<Till>()
                      .DependsOn(basePath("not for the stores"))
                      .DependsOn(Dependencies::ForType<DiskStore>().ResolveByValue(nullptr))
                      .DependsOn(Dependencies::ForName("backup").ResolveByName("spare"))
                      .DependsOn(Dependencies::ForType<Store>().ResolveByFactory(
                          [&] { return std::make_shared<DiskStore>("made " + std::to_string(++made)); })));
    root.Register(
        Bindings::ForConcreteType<Till>("bare").DependsOn(Dependencies::ForName("main").ResolveByValue(nullptr)));

    EXPECT_EQ(root.Resolve<Till>()->main->place(), "made 1");
    EXPECT_EQ(root.Resolve<Till>()->backup->place(), "spare");
    // A null given as a value is taken as the answer, not as a missing binding; backup has no
    // dependency here and gets the unnamed store.
    EXPECT_EQ(root.Resolve<Till>("bare")->main, nullptr);
    EXPECT_EQ(root.Resolve<Till>("bare")->backup->place(), "default");
}

TEST_F(Resolution, AFailureKeepsItsWholeChainAndIsTriedAgain) {
    root.Register(Bindings::ForConcreteType<Till>());
    EXPECT_THAT(failureOf([&] { root.Resolve<Till>(); }),
                ElementsAre("Unable to resolve instance of 'shop.Till'",
                            "No binding found for parameter 'shop.Store main' of constructor of 'shop.Till'",
                            "Unable to resolve instance of 'shop.Store'", "No Binding exist for type : shop.Store"));

    bindDisk(root, {}, "late");
    // The failed attempt left nothing behind: the same binding works once its missing store is
    // registered.
    EXPECT_EQ(root.Resolve<Till>()->main->place(), "late");
}

TEST_F(Resolution, OtherExceptionsPassUnchanged) {
    root.Register(Bindings::ForConcreteType<DiskStore>().DependsOn(
        Dependencies::ForName("basePath").ResolveByFactory([]() -> std::string { throw core::IoError("no disk"); })));
    // An error from a factory that is not the container's own gets no wrapping, so callers can
    // still catch it by its type.
    EXPECT_THROW(root.Resolve<DiskStore>(), core::IoError);
}

TEST_F(Resolution, RefusesACycleAndAValueOfTheWrongType) {
    // The factory asks for the Till while that Till is still being made; without the check this
    // would recurse without end.
    root.Register(Bindings::ForConcreteType<Till>().DependsOn(
        Dependencies::ForName("main").ResolveByFactory([&] { return root.Resolve<Till>()->main; })));
    // The wrong type is accepted on registration and found only when the parameter is filled.
    root.Register(
        Bindings::ForConcreteType<DiskStore>().DependsOn(Dependencies::ForName("basePath").ResolveByValue(3)));

    EXPECT_THAT(failureOf([&] { root.Resolve<Till>(); }), Contains("Circular dependency on type shop.Till"));
    EXPECT_THAT(failureOf([&] { root.Resolve<DiskStore>(); }),
                Contains("A value of type int cannot be used as string"));
}

TEST_F(Resolution, AContextBoundToItselfDoesNotKeepItselfAlive) {
    auto context = std::make_shared<TarvoContext>("root");
    context->Register(Bindings::ForType<TarvoContext>().ImplementedByInstance(context));
    const auto resolved = context->Resolve<TarvoContext>();
    EXPECT_EQ(resolved, context);
    // The count is one although resolved is still in scope: neither the binding nor what it hands
    // out owns the context, so resolved must not outlive it.
    EXPECT_EQ(context.use_count(), 1);
}

TEST_F(Resolution, BuildersSayWhatIsWrong) {
    bindDisk(root, {}, "");
    bindDisk(root, "a", "");
    const auto& store = tarvo::typeOf<Store>();
    const auto unset = [&] { return tarvo::SingleBindingFactory({}, store); };
    const auto unsetPair = [&] { return tarvo::MultipleBindingFactory({}, {&store, &tarvo::typeOf<Writable>()}); };
    // Shared by several cases, so a case that sets an implementation must leave it unset for the
    // next.
    const auto stub = Bindings::ForType<Store>();
    const auto& instantiator = tarvo::ConstructorInstantiator::INSTANCE();

    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { bindDisk(root, {}, ""); }, "An unnamed Binding already exist for type shop.Store"},
        {[&] { bindDisk(root, "a", ""); }, "A Binding named 'a' already exist for type shop.Store"},
        {[&] { root.Register(unset()); }, "No implementation has been specified for type shop.Store"},
        {[&] { root.Register(unsetPair()); }, "No implementation has been specified for types [Store, Writable]"},
        {[&] { unset().InstanciatedBy(instantiator); }, "Cannot set Instantiator when no implementation is set"},
        {[&] { unset().AndForType<Writable>(); }, "Implementation as not been set"},
        {[&] { stub.ImplementedBy<MemoryStore>().ImplementedBy<DiskStore>(); },
         "Binding for 'shop.Store' is already set"},
        {[&] { unsetPair().ImplementedBy<DiskStore>().ImplementedBy<DiskStore>(); },
         "Binding for [Store, Writable] is already set"},
        {[&] { stub.ImplementedBy(tarvo::classOf<Till>()); },
         "Type shop.Till cannot be used as implementation of shop.Store"},
        {[&] { stub.ImplementedByInstance(std::shared_ptr<Store>()); },
         "object  cannot be used as implementation of shop.Store"},
        {[&] { stub.ImplementedByInstance(std::make_shared<MemoryStore>()).InstanciatedBy(instantiator); },
         "Instantiator cannot be set on explicit value"},
        {[&] { stub.ImplementedBy<MemoryStore>().AndForType<Writable>(); },
         "Cannot use current implementation as binding for type shop.Writable"},
    };
    for (const auto& [action, message] : cases) EXPECT_THAT(failureOf(action), ElementsAre(message));
}

}  // namespace
}  // namespace shop
