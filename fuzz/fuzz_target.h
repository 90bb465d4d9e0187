#pragma once

#include "engine/core/bytes.h"
#include "engine/host/host.h"

namespace Tavo::Fuzzing {

/// Feeds one input to the reader under test; each file in targets/ defines it. A `FormatError` is a proper refusal,
/// and any other exception a finding.
void Feed(ByteSpan input, Host& host);

}  // namespace Tavo::Fuzzing
