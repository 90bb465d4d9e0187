#pragma once

#include "engine/scene/component.h"

namespace Tavo::ToolKit {

/// Removes key navigation and its highlights from everything below it, except on a TV.
class CleanTVComponents : public Component {
public:
    static void Describe(Type<CleanTVComponents>& type);

    /// Cleans when it is created rather than when it starts.
    bool cleanInAwake = false;

protected:
    virtual void CleanComponents();

private:
    void WhenCreated() override;
    void WhenStarted() override;
};

}  // namespace Tavo::ToolKit
