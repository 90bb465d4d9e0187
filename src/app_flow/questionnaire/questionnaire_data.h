#pragma once

#include <vector>

#include "app_flow/common/toolkit.h"
#include "engine/assets/asset.h"
#include "engine/core/enum_info.h"
#include "interaction/data/data_contracts.h"

namespace Tavo::Plimsy {

class BaseSlideView;

/// The kinds of slide.
enum class QuestionnaireSlideType { None, Start, Final, Gender, Age, DominantHand, InterestingThemes };
TAVO_ENUM(QuestionnaireSlideType, None, Start, Final, Gender, Age, DominantHand, InterestingThemes)

/// One slide and its template.
struct QuestionnaireSlideData {
    static void Describe(Type<QuestionnaireSlideData>& type);

    QuestionnaireSlideType SlideType = QuestionnaireSlideType::None;
    Ref<BaseSlideView> SlideView;
};

/// What the questionnaire consists of.
class QuestionnaireDataHolder : public DataAsset, public IStaticData {
public:
    static void Describe(Type<QuestionnaireDataHolder>& type);

    bool CanSkipSlide = false;
    bool CanSkipQuestionnaire = false;
    bool CanCloseQuestionnaire = false;
    /// The start slide, the questions, the end slide.
    std::vector<QuestionnaireSlideData> Slides;
};

/// The same in the data registry. Nothing in it can be set remotely.
class QuestionnaireEntity : public IEntity {
public:
    explicit QuestionnaireEntity(Ref<QuestionnaireDataHolder> holder) : Data(std::move(holder)) {}

    void UpdateRemote() override {}

    const Ref<QuestionnaireDataHolder> Data;
};

}  // namespace Tavo::Plimsy
