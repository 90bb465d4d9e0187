#pragma once

#include <string_view>
#include <vector>

#include "app_flow/characters/character_id.h"
#include "app_flow/common/toolkit.h"
#include "engine/assets/asset.h"
#include "interaction/data/data_contracts.h"

namespace Tavo::Plimsy {

/// The templates of all characters.
class CharactersHolder : public DataAsset, public IStaticData {
public:
    static void Describe(Type<CharactersHolder>& type);

    const std::vector<Ref<CharacterId>>& Characters() const { return characters; }
    /// The first template with that id; unset when there is none.
    Ref<CharacterId> Find(std::string_view id) const;

private:
    std::vector<Ref<CharacterId>> characters;
};

/// The character list at run time. Nothing in it can be set remotely.
class CharactersEntity : public IEntity {
public:
    explicit CharactersEntity(const Ref<CharactersHolder>& holder) : characters(holder->Characters()) {}

    const std::vector<Ref<CharacterId>>& Characters() const { return characters; }
    void UpdateRemote() override {}

private:
    std::vector<Ref<CharacterId>> characters;
};

}  // namespace Tavo::Plimsy
