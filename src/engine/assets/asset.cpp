#include "engine/assets/asset.h"

namespace Tavo {
namespace {

/// Never destroyed: a static may hold an asset to the very end.
ActiveList<Asset>& LiveAssets() {
    static auto* assets = new ActiveList<Asset>;
    return *assets;
}

}  // namespace

Asset::Asset() { LiveAssets().Add(*this, slot); }

Asset::~Asset() {
    LiveAssets().Remove(slot);

    // The list closes its gaps only when it is walked, which the app may never ask for.
    constexpr int MostGaps = 4096;
    static int gaps = 0;
    gaps = (gaps + 1) % MostGaps;
    if (gaps == 0) LiveAssets().ForEach([](Asset&) {});
}

std::vector<Ref<Asset>> Assets::Live(ObjectFilter wanted) {
    std::vector<Ref<Asset>> assets;
    LiveAssets().ForEach([&](Asset& asset) {
        if (asset.IsAlive() && wanted(asset)) assets.emplace_back(asset);
    });
    return assets;
}

Ref<Asset> Assets::CloneAsset(const Asset& original) {
    const TypeInfo& type = original.GetType();
    const auto copy = Ref<Object>::Adopt(type.Create().release());
    copy->SetName(original.Name());
    type.Copy(InstanceOf(original), InstanceOf(*copy), [](Tracked*) -> Object* { return nullptr; });
    return copy.As<Asset>();
}

}  // namespace Tavo
