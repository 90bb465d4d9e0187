#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/runtime/pool_hints.h"
#include "foundation/singletons/scene_singleton.h"

namespace Tavo::ToolKit {

class PoolBase;

/// Applies its scene's hints to the pools, trims their idle surplus, and clears them when the scene goes.
/// Pools outlive it, and make a new one when they are next used.
class PoolManager : public SceneSingleton<PoolManager> {
public:
    static constexpr SceneSingletonAttribute SingletonOptions{.OnlyActive = true, .AutoCreate = true};

    static void Describe(Type<PoolManager>& type);

    static void Register(PoolBase& pool);
    /// Follows a change of the pool's decay.
    static void RegisterDecay(PoolBase& pool);
    static void Unregister(PoolBase& pool);
    static std::vector<PoolBase*> FindPools(std::string_view name);

    PoolHint GetHint(const std::string& name) { return ParsedHints().GetHint(name); }
    void ApplyHint(PoolBase& pool);
    static void ApplyHint(PoolBase& pool, const PoolHint& hint);
    /// Reads one more line, and applies it to the pools that it names.
    void AddHint(std::string_view line);

    /// Lines as `PoolHints` reads them.
    std::vector<std::string> Hints;

private:
    void WhenCreated() override;
    void EachFrame() override;
    void WhenDestroyed() override;

    PoolHints& ParsedHints();

    std::optional<PoolHints> parsedHints;
};

}  // namespace Tavo::ToolKit
