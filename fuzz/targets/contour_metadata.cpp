/*
 * Parses the input as contour metadata and writes it back to bytes.
 */
#include "drawing/contour/contour_metadata.h"

#include "fuzz_target.h"

void Tavo::Fuzzing::Feed(ByteSpan input, Host&) { ToolKit::ContourMetadata::FromBytes(input).ToBytes(); }
