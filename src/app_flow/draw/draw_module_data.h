#pragma once

#include "app_flow/common/toolkit.h"
#include "engine/assets/asset.h"
#include "interaction/data/data_contracts.h"

namespace Tavo::Plimsy {

class DrawModuleController;

/// The template of the drawing screen's controller.
class DrawModuleDataHolder : public DataAsset, public IStaticData {
public:
    static void Describe(Type<DrawModuleDataHolder>& type);

    Ref<DrawModuleController> drawModuleController;
};

/// The draw module's data at run time. Nothing in it can be set remotely.
class DrawModuleEntity : public IEntity {
public:
    explicit DrawModuleEntity(const Ref<DrawModuleDataHolder>& holder)
        : DrawModuleController(holder->drawModuleController) {}

    void UpdateRemote() override {}

    const Ref<Plimsy::DrawModuleController> DrawModuleController;
};

}  // namespace Tavo::Plimsy
