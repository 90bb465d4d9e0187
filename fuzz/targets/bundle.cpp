/*
 * Loads the input as an asset bundle, then each asset that it lists, and unloads it.
 */
#include "engine/assets/asset_bundle.h"
#include "fuzz_target.h"

void Tavo::Fuzzing::Feed(ByteSpan input, Host&) {
    const Ref<AssetBundle> bundle = AssetBundle::LoadFromBytes({input.begin(), input.end()}, "fuzzed");
    for (const std::string& path : bundle->AssetPaths()) bundle->LoadAsset<Object>(path);
    bundle->Unload(true);
}
