// What the design model asks of the wall tools (plan module).
#pragma once

// Default size of new wall accessories, in inches (2 at start, 5 cm after metric defaults).
extern float AccessoryDefaultSize;
