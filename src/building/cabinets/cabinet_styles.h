// The relief pictures of cabinet and door styles.
#pragma once
#include <cstdint>

// The first cabinet style family, the door style a new cabinet starts with.
constexpr int32_t kFirstDoorStyleFamily = 14300;

// The picture of a style family that suits a panel of this width and height: for the cabinet
// styles 14300 to 14336 the variant by the panel's proportions (narrow to wide), for the door
// styles 14400 to 14410 the family's panel picture; other ids unchanged. 0 without a design with
// settings.
int32_t SelectDoorStyleTexture(int32_t styleId, float width, float height);
