#pragma once

#include <map>
#include <string>

#include "app_flow/common/toolkit.h"
#include "engine/assets/asset.h"
#include "interaction/data/data_contracts.h"
#include "interaction/data/log_factory_contract.h"

namespace Tavo::Plimsy {

/// The settings of the data registry.
class DataManagerDataHolder : public DataAsset, public IStaticData {
public:
    static void Describe(Type<DataManagerDataHolder>& type);

    /// Whether remote values are kept from the entities. Never outside an editor.
    bool UseDefaultData() const;

private:
    bool useDefaultData = false;
};

/// Loads the screens' data assets from "Data/", once, and hands them out by type and prefix. One that is missing is
/// logged at the start and at each request.
class StaticDataManager : public IStaticDataManager {
public:
    explicit StaticDataManager(Ref<ILogFactory> logFactory);

    Ref<IStaticData> Find(const std::type_info& type, std::string_view prefix) override;

    /// The ending of the assets that differ between platforms.
    static std::string_view GetPlatformName();

private:
    void RegisterDataManagerData();
    void RegisterLogoData();
    void RegisterGalleryData();
    void RegisterChooseData();
    void RegisterDrawData();
    void RegisterPlayData();
    void RegisterWindowData();
    void RegisterPopUpData();

    /// Each from the file that is named after its type.
    template <class... T>
    void AddData();
    template <class T>
    void AddPlatformData();
    template <class T>
    void AddData(std::string_view fileName, std::string_view prefix = {});
    template <class T>
    Ref<T> TryLoadData(const std::string& path) const;

    std::map<std::string, Ref<IStaticData>> staticData;
    ILog& logger;
};

}  // namespace Tavo::Plimsy
