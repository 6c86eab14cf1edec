// What the picture boards' panel asks of the frame's object dialogs (shell module).
#pragma once

// "Vistalux Info" on the selected picture boards of the working floor (shell/object_dialogs.h): 1
// when the user asks for another picture, 0 after Cancel or without a design.
int ShowVistaluxInfo();
