// The sun-position settings of a design and the topography check after a design is opened.
#pragma once

// Fills the sun settings of the current design with their defaults; nothing without a design.
void InitSunSettings();

// After a design is opened: offers to find a missing topography file or converts old topography.
void CheckTopographyFile();
