// Where texture pictures and their information files are looked for: where the library says they
// are, then the copy of the same file name in the user's own content folder, and for pictures the
// stand-by picture every installation carries (Textures\CustomTextures\NA.QTX).
#pragma once
#include <cstddef>

#include "io/content_files.h"  // FileNamePart, ResolveContentFile and the content-folder rule

struct TextureImage;

// Decodes the picture at `path`, or its content-folder copy when the file is missing, or the
// stand-by picture when neither can be opened. A new image the caller frees with FreeTextureImage;
// null without a path, while either data folder is unknown, or when the chosen file cannot be
// decoded (the decoder then shows its own message).
TextureImage* LoadTextureFile(const char* path);

// True when the file at `path` (a buffer of `size` bytes) can be opened. Otherwise, with
// `tryContent`, the content-folder copy of its file name is taken when it can be opened: `path`
// becomes that copy and the answer is true. Failing that, with `useStandBy`, `path` becomes the
// stand-by picture and the answer is false. False without a path or the data folders.
bool FindContentFile(char* path, size_t size, bool tryContent, bool useStandBy);
