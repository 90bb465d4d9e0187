/*
 * A leading bool picks zone or free painting; the remaining bytes are parsed as that and written
 * back.
 */
#include "drawing/contour/painting_file.h"
#include "fuzz_target.h"

void Tavo::Fuzzing::Feed(ByteSpan input, Host&) {
    using namespace ToolKit;
    ByteReader reader(input);
    const bool isZone = reader.Read<bool>();
    const ByteSpan file = reader.ReadBytes(reader.Remaining());
    isZone ? ZonePainting::FromBytes(file).ToBytes() : FreePainting::FromBytes(file).ToBytes();
}
