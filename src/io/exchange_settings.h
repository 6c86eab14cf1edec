// The settings section of a full exchange file: the design's settings block carried field by
// field, so that an add-on learns the units, formats, colours, default materials, fonts and the
// rest without depending on the block's raw image. Which fields a file holds depends on its
// version; a field first stored at version V is stored at V and every later version.
#pragma once

struct DesignSettings;

// Writes the section (tag 100 first) for the current design at g_Stream.WriteVersion. Default
// materials that are palette references first get their colour and scales refreshed in the
// design. Nothing without a design or settings.
void WriteExchangeSettings();

// Reads the section at g_Stream.ReadVersion into `settings`; the stored program-wide text font
// goes into the application's default text font. False, with nothing read past the tag, when
// the section does not start with tag 100, and at damage.
bool ReadExchangeSettings(DesignSettings* settings);
