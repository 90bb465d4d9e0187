/*
 * Checks the sweep that destroys marked runtime objects, and a helper that sorts a list by type.
 * MarkGC returns the object it marks, so marking wraps creation; GCCollect then condemns what is
 * still marked, and the objects vanish with the end of the frame.
 */
#include "drawing/runtime/runtime_assets.h"

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "support/test_host.h"

namespace Tavo::ToolKit {
namespace {

using namespace RuntimeAssets;

TEST(RuntimeAssets, TheSweepTakesWhatIsStillMarkedAndNothingPackaged) {
    Testing::TestHost host;
    host.WriteContent("Data/Note.txt", "kept");
    const auto packaged = MarkGC(Resources::Load<TextAsset>("Data/Note"));
    const auto texture = MarkGC(New<Texture2D>(1, 1));
    const auto renamed = MarkGC(New<Material>());
    const auto hidden = MarkGC(SceneObject::Create());
    // A new name takes the material out of the sweep. Being inactive does not protect the object
    // below.
    renamed->SetName("mine");
    hidden->SetActive(false);

    GCCollect();
    EXPECT_TRUE(texture) << "until the frame ends";
    host.Step();
    EXPECT_FALSE(texture || hidden);
    EXPECT_TRUE(packaged && renamed);
    EXPECT_FALSE(MarkGC(texture));
}

TEST(RuntimeAssets, OrderBringsOneTypeToTheFront) {
    const Ref<Object> first = New<Material>(), second = New<Material>(), other = New<TextAsset>();
    std::vector list{other, first, second};
    // The sort must be stable: first stays ahead of second.
    Order<Material>(list);
    EXPECT_EQ(list, (std::vector{first, second, other}));
}

}  // namespace
}  // namespace Tavo::ToolKit
