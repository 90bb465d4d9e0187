#pragma once

#include "app_flow/common/toolkit.h"
#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "interaction/data/data_contracts.h"

namespace Tavo::Plimsy {

class ChooseModuleController;
class GameInputSystem;

/// The choose screen's templates and colour.
class ChooseModuleDataHolder : public DataAsset, public IStaticData {
public:
    static void Describe(Type<ChooseModuleDataHolder>& type);

    Ref<ChooseModuleController> chooseModule;
    Ref<GameInputSystem> gameInputSystem;
    Color cameraColor;
};

/// The same at run time. Nothing in it can be set remotely.
class ChooseModuleEntity : public IEntity {
public:
    explicit ChooseModuleEntity(const Ref<ChooseModuleDataHolder>& holder);

    void UpdateRemote() override {}

    const Ref<ChooseModuleController> ChooseModule;
    const Ref<Plimsy::GameInputSystem> GameInputSystem;
    const Color CameraColor;
};

/// What the choose screen's controller needs of its model.
class IChooseModel {
public:
    virtual ~IChooseModel() = default;

    virtual Color CameraColor() const = 0;
};

/// The choose screen's data.
class ChooseModel : public IChooseModel {
public:
    explicit ChooseModel(Ref<IStaticDataManager> staticDataManager)
        : moduleData(staticDataManager->Get<ChooseModuleDataHolder>()) {}

    const ChooseModuleDataHolder& ModuleData() const { return *moduleData; }
    Color CameraColor() const override { return moduleData->cameraColor; }

private:
    Ref<ChooseModuleDataHolder> moduleData;
};

}  // namespace Tavo::Plimsy
