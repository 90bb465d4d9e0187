/*
 * Looks up types, subclasses and methods through the run-time registry. Since C++ keeps no such
 * lists itself, the tests register a small family of assets first and then search it by name, base
 * class or signature. A search that finds nothing yields an empty result, not an exception.
 */
#include <gmock/gmock.h>

#include "engine/assets/asset.h"
#include "foundation/reflection/method_binding.h"
#include "foundation/reflection/reflection_utils.h"

namespace Tavo::ToolKit::ReflectionUtils {
namespace {

struct Shape : DataAsset {
    static void Describe(Type<Shape>&) {}
    static int Twice(int value) { return 2 * value; }
    int Grow(int by) { return size += by; }

    int size = 1;
};
struct Polygon : Shape {
    static void Describe(Type<Polygon>& type) { type.Base<Shape>(); }
};
// Registering this type alone is expected to make its base Polygon known as well.
struct Square : Polygon {};

TEST(ReflectionUtils, FindsEnumerationsByFullName) {
    // The last argument ignores case; without it the same lower-case name finds nothing.
    const ReflectedType* type = FindType("tavo.toolkit.vornappvideoadsresult", &ReflectedType::IsEnum, true);
    ASSERT_TRUE(type);
    EXPECT_THAT(GetEnumItems(*type).front(), testing::FieldsAre("reject", -1));
    EXPECT_FALSE(FindType("tavo.toolkit.vornappvideoadsresult"));
    // The type exists, but the filter turns it down.
    EXPECT_FALSE(FindType("Tavo.Transform", &ReflectedType::IsEnum));
    EXPECT_TRUE(FindType("Tavo.Transform"));
}

TEST(ReflectionUtils, ListsSubclassesWithoutTheBase) {
    RegisterTypes<Square>();
    std::vector<const TypeInfo*> found;
    for (const ReflectedType* type : GetSubclasses<Shape>()) found.push_back(type->Class);
    EXPECT_THAT(found, testing::UnorderedElementsAre(&TypeOf<Polygon>(), &TypeOf<Square>()));
    // Namespaces are dropped at each level, inside the template arguments too.
    EXPECT_EQ(GetCSharpName(typeid(std::pair<Shape, Ref<Square>>)), "pair<Shape, Ref<Square>>");
}

TEST(ReflectionUtils, BindsMethodsOfTheRightSignature) {
    using Callback = std::function<int(int)>;
    RegisterMethod<Shape>("Twice", &Shape::Twice);
    RegisterMethod("Grow", &Shape::Grow, MemberSearch::NonPublic);
    RegisterTypes<Square>();
    const auto square = New<Square>();

    EXPECT_EQ(GetDelegate<Callback>(TypeOf<Shape>(), "Twice")(4), 8);
    // The method is registered for Shape but found through a Square. It runs on that very object,
    // whose size goes from 1 to 1 + 4 = 5.
    EXPECT_EQ(GetDelegate<Callback>(square, "grow", true)(4), 5);
    EXPECT_FALSE(GetDelegate<Callback>(square, "grow"));
    // Grow was registered as non-public, so a search limited to public methods passes it by.
    EXPECT_FALSE(GetDelegate<Callback>(square, "Grow", MemberSearch::Instance | MemberSearch::Public));
    // A type alone gives no object to call an instance method on, unlike the static Twice.
    EXPECT_FALSE(GetDelegate<Callback>(TypeOf<Shape>(), "Grow"));
    EXPECT_FALSE(GetDelegate<std::function<void()>>(square, "Grow"));
}

}  // namespace
}  // namespace Tavo::ToolKit::ReflectionUtils
