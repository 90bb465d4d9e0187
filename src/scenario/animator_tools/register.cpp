/*
 * Registers the follower types, the follower constraint and the looker with the type system in one
 * call.
 */
#include "scenario/animator_tools/register.h"

#include "scenario/animator_tools/follower.h"
#include "scenario/animator_tools/follower_constraint.h"
#include "scenario/animator_tools/looker.h"

namespace Tavo::ToolKit {

void RegisterAnimatorTools() {
    RegisterTypes<Follower, MultipleFollower, Looker, AnimatorsTools::FollowerConstraint>();
}

}  // namespace Tavo::ToolKit
