// Vertex batches of the scene: gathered by state, moved into the renderer's buffers once, drawn
// with one call a batch.
#include "view3d/drawing/scene_batches.h"

#include <windows.h>

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/textures/texture_paths.h"
#include "core/geometry/scene_faces.h"
#include "view3d/scene/scene_records.h"
#include "view3d/textures/texture_loading.h"

namespace {

// The buffer calls of OpenGL 1.5, which the system's own OpenGL library does not export: asked of
// the driver for the rendering context they are used in.
struct BufferCalls {
    PFNGLGENBUFFERSPROC genBuffers = nullptr;
    PFNGLDELETEBUFFERSPROC deleteBuffers = nullptr;
    PFNGLBINDBUFFERPROC bindBuffer = nullptr;
    PFNGLBUFFERDATAPROC bufferData = nullptr;
    PFNGLBUFFERSUBDATAPROC bufferSubData = nullptr;

    // A partial set counts as none, so callers need a single null test before using any of the
    // five.
    bool Present() const { return genBuffers && deleteBuffers && bindBuffer && bufferData && bufferSubData; }
};

template <typename Call> Call Lookup(const char* name) {
    return reinterpret_cast<Call>(reinterpret_cast<void*>(wglGetProcAddress(name)));
}

// The calls for the current context; none without one.
const BufferCalls* CurrentBufferCalls() {
    static HGLRC loadedFor = nullptr;
    static BufferCalls calls;
    const HGLRC context = wglGetCurrentContext();
    if (!context) {
        return nullptr;
    }
    // The addresses belong to one rendering context and are asked for again when another becomes
    // current. A context that lacks the calls is not asked again while it stays the last one
    // looked up.
    if (context != loadedFor) {
        loadedFor = context;
        calls.genBuffers = Lookup<PFNGLGENBUFFERSPROC>("glGenBuffers");
        calls.deleteBuffers = Lookup<PFNGLDELETEBUFFERSPROC>("glDeleteBuffers");
        calls.bindBuffer = Lookup<PFNGLBINDBUFFERPROC>("glBindBuffer");
        calls.bufferData = Lookup<PFNGLBUFFERDATAPROC>("glBufferData");
        calls.bufferSubData = Lookup<PFNGLBUFFERSUBDATAPROC>("glBufferSubData");
    }
    return calls.Present() ? &calls : nullptr;
}

template <typename T> size_t Bytes(const std::vector<T>& v) {
    return v.size() * sizeof(T);
}

// Where each array of a batch starts: in its vertex buffer (an offset) or in memory.
struct ArrayStarts {
    const void* positions;
    const void* normals;
    const void* colours;
    const void* texCoords;
    const void* indices;
};

} // namespace

// Keeps the memory of the vectors for the next filling; Upload assigns fresh arrays instead where
// the memory is to be given back.
void BatchArrays::Clear() {
    positions.clear();
    normals.clear();
    colours.clear();
    texCoords.clear();
    edges.clear();
    indices.clear();
}

SceneBatches::~SceneBatches() {
    Free();
}

SceneBatches::SceneBatches(SceneBatches&& other) noexcept
    : batches_(std::move(other.batches_)), last_(other.last_) {
    // Buffer names have one owner. The emptied source has nothing left to delete when it is
    // destroyed; last_ is an index, so it stays right for the moved batches.
    other.batches_.clear();
    other.last_ = -1;
}

SceneBatches& SceneBatches::operator=(SceneBatches&& other) noexcept {
    // Without this test a self-assignment would free the very batches it is to keep. Otherwise
    // this object's own buffers go first, as their names would be lost by the move.
    if (this != &other) {
        Free();
        batches_ = std::move(other.batches_);
        last_ = other.last_;
        other.batches_.clear();
        other.last_ = -1;
    }
    return *this;
}

// Tries the batch found last, then searches the others, and adds a batch for a state not met
// before. The pointer leads into a batch, so do not keep it across Upload, which reorders the
// batches, or Free, which removes them.
BatchArrays* SceneBatches::ArraysFor(const BatchState& state) {
    if (last_ >= 0 && batches_[(size_t)last_].state == state) {
        return &batches_[(size_t)last_].arrays;
    }
    for (size_t i = 0; i < batches_.size(); i++) {
        if (batches_[i].state == state) {
            last_ = (int32_t)i;
            return &batches_[i].arrays;
        }
    }
    batches_.emplace_back();
    batches_.back().state = state;
    last_ = (int32_t)batches_.size() - 1;
    return &batches_.back().arrays;
}

bool SceneBatches::Empty() const {
    for (const Batch& batch : batches_) {
        // Both tests are needed: an uploaded batch has its count but empty arrays, and one still
        // being gathered has its indices in the arrays.
        if (batch.indexCount > 0 || !batch.arrays.indices.empty()) {
            return false;
        }
    }
    return true;
}

int64_t SceneBatches::TriangleCount() const {
    int64_t indices = 0;
    for (const Batch& batch : batches_) {
        indices += batch.vertexBuffer ? batch.indexCount : (int64_t)batch.arrays.indices.size();
    }
    return indices / 3;
}

// Expects gathering to be over: it takes the counts and flags Draw relies on from the arrays in
// memory, then moves those arrays to buffers where it can. A batch that gets no buffers keeps its
// arrays and is drawn from memory.
void SceneBatches::Upload(bool floatColours) {
    // Surfaces come before decals, since a decal needs the depth and the stencil marks its surface
    // leaves. Within each group lower steps come first, which is what makes the steps of
    // OverlapSteps count; being stable, the sort keeps batches of equal step in the order they
    // were created.
    std::stable_sort(batches_.begin(), batches_.end(),
                     [](const Batch& a, const Batch& b) {
                         return a.state.decal != b.state.decal ? b.state.decal : a.state.step < b.state.step;
                     });
    // The sort has moved the batches, so the remembered index may now point at another state.
    last_ = -1;
    const BufferCalls* gl = CurrentBufferCalls();
    for (Batch& batch : batches_) {
        BatchArrays& a = batch.arrays;
        batch.vertexCount = (int32_t)a.VertexCount();
        batch.indexCount = (int32_t)a.indices.size();
        batch.textured = !a.texCoords.empty();
        batch.coloured = !a.colours.empty();
        batch.normals = !a.normals.empty();
        // Sent as the drawing they stand for sent them: a display list keeps each channel c as c / 255
        // in floating point, vertex arrays send the bytes, which the renderer turns to floating
        // point its own way (a shade off here and there).
        batch.colourBytes = !floatColours;
        if (floatColours) {
            batch.colourValues.resize(a.colours.size());
            for (size_t i = 0; i < a.colours.size(); i++) {
                batch.colourValues[i] = (float)a.colours[i] / 255.0f;
            }
            // Assigning an empty vector gives the bytes back; from here colourValues holds the
            // colours.
            a.colours = std::vector<uint8_t>();
        }
        if (!gl || batch.indexCount == 0 || batch.vertexBuffer != 0) {
            continue;
        }
        GLuint buffers[2] = {0, 0};
        gl->genBuffers(2, buffers);
        if (buffers[0] == 0 || buffers[1] == 0) {
            continue;
        }
        const size_t colourBytes = batch.colourBytes ? Bytes(a.colours) : Bytes(batch.colourValues);
        const void* colours = batch.colourBytes ? (const void*)a.colours.data() : (const void*)batch.colourValues.data();
        const size_t total = Bytes(a.positions) + Bytes(a.normals) + colourBytes + Bytes(a.texCoords);
        gl->bindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        // Reserves the whole size without data; the parts are then copied in one behind the other.
        gl->bufferData(GL_ARRAY_BUFFER, (GLsizeiptr)total, nullptr, GL_STATIC_DRAW);
        size_t at = 0;
        for (const auto& part : {std::make_pair((const void*)a.positions.data(), Bytes(a.positions)),
                                 std::make_pair((const void*)a.normals.data(), Bytes(a.normals)),
                                 std::make_pair(colours, colourBytes),
                                 std::make_pair((const void*)a.texCoords.data(), Bytes(a.texCoords))}) {
            // An empty array takes no room, so the later ones move up. Four vertices with normals,
            // byte colours and texture coordinates start at 0, 48, 96 and 112; with float colours
            // the texture coordinates start at 160. Draw works out the same offsets, so order and
            // sizes must change in both places together.
            if (part.second > 0) {
                gl->bufferSubData(GL_ARRAY_BUFFER, (GLintptr)at, (GLsizeiptr)part.second, part.first);
            }
            at += part.second;
        }
        // While a buffer stays bound, OpenGL reads array pointers as offsets into it, which would
        // spoil any drawing from memory that follows.
        gl->bindBuffer(GL_ARRAY_BUFFER, 0);
        gl->bindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        gl->bufferData(GL_ELEMENT_ARRAY_BUFFER, (GLsizeiptr)Bytes(a.indices), a.indices.data(), GL_STATIC_DRAW);
        gl->bindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        // A vertex buffer other than 0 is the sign by which TriangleCount, Draw and Free know an
        // uploaded batch.
        batch.vertexBuffer = buffers[0];
        batch.indexBuffer = buffers[1];
        // The buffers hold the arrays from now on.
        a = BatchArrays();
        batch.colourValues = std::vector<float>();
    }
}

// Draws the batches in the order Upload sorted them, which must have run first: the sorting and
// the normals and colour flags come from there. State is changed as batches call for it and put
// back at the end, so the branches below depend on surfaces preceding decals.
void SceneBatches::Draw() const {
    const BufferCalls* gl = CurrentBufferCalls();
    bool started = false, decal = false, alphaTest = false, stencil = false;
    bool marks = false;
    // The marks are meaningful only on a stencil buffer that starts at 0; without any marked
    // surface the clearing is spared.
    for (const Batch& batch : batches_) {
        marks = marks || batch.state.decalMark != 0;
    }
    if (marks) {
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    for (const Batch& batch : batches_) {
        // The index array is empty once uploaded, so a buffered batch goes by its stored count.
        const int32_t indices = batch.vertexBuffer ? batch.indexCount : (int32_t)batch.arrays.indices.size();
        if (indices == 0) {
            continue;
        }
        if (!started) {
            glEnableClientState(GL_VERTEX_ARRAY);
            started = true;
        }
        const BatchState& state = batch.state;
        if (state.decal) {
            // Done once: decals are sorted last, so no surface follows that would need the
            // ordinary depth and blending again. The equal depth test relies on a decal's faces
            // giving the same depths as its surface.
            if (!decal) {
                // Multiplied onto the pixels its surface won, at the same depth.
                glDepthFunc(GL_EQUAL);
                glEnable(GL_BLEND);
                glBlendFunc(GL_ZERO, GL_SRC_COLOR);
                glEnable(GL_STENCIL_TEST);
                glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
                decal = stencil = true;
            }
            // Paints where the stencil holds this decal's mark. Of two surfaces at the same depth,
            // marked 1 and 2, a decal with mark 2 touches just the pixels the second one won. The
            // marks are kept, so several batches can use the same one.
            glStencilFunc(GL_EQUAL, state.decalMark, 0xFF);
        } else if (state.decalMark != 0 || stencil) {
            // Every surface marks what it wins: a surface under a decal with the decal's mark,
            // the others clear a mark left by one they cover.
            glEnable(GL_STENCIL_TEST);
            // The stencil test itself lets everything through; the mark is written where the depth
            // test passes too. Surfaces before the first marked one skip this, as the buffer is
            // still 0 there, while those after it must write their 0 over marks they cover.
            glStencilFunc(GL_ALWAYS, state.decalMark, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
            stencil = true;
        }
        const bool custom = state.texture >= kFirstCustomTexture;
        if (state.texture) {
            glEnable(GL_TEXTURE_2D);
            BindTextureFiltered(state.texture, custom || state.nearest ? GL_NEAREST : GL_LINEAR);
            if (state.replacing) {
                glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
            }
        } else {
            glDisable(GL_TEXTURE_2D);
        }
        if (custom) {
            glEnable(GL_ALPHA_TEST);
            // The higher limit suits opaque records, where it cuts a picture cleanly at half
            // alpha. A translucent record would vanish under it: a fragment of alpha 0.39 fails
            // 0.5 but passes 0.01.
            glAlphaFunc(GL_GREATER, state.opaqueAlpha ? 0.5f : 0.01f);
            alphaTest = true;
        } else if (alphaTest) {
            glDisable(GL_ALPHA_TEST);
            alphaTest = false;
        }

        const bool buffered = gl && batch.vertexBuffer != 0;
        const BatchArrays& a = batch.arrays;
        const int32_t vertices = buffered ? batch.vertexCount : (int32_t)a.VertexCount();
        // A decal is drawn in the one colour set below, even if its batch carries colours; the
        // offsets must still count those colours.
        const bool colours = batch.coloured && !state.decal;
        const bool textured = buffered ? batch.textured : !a.texCoords.empty();
        ArrayStarts at;
        if (buffered) {
            gl->bindBuffer(GL_ARRAY_BUFFER, batch.vertexBuffer);
            gl->bindBuffer(GL_ELEMENT_ARRAY_BUFFER, batch.indexBuffer);
            // The arrays lie one after the other in the buffer, as Upload wrote them.
            size_t offset = 0;
            // With a buffer bound, OpenGL takes these pointers as byte offsets, so the first array
            // starts at 0.
            at.positions = (const void*)offset;
            offset += (size_t)vertices * 3 * sizeof(float);
            at.normals = (const void*)offset;
            offset += batch.normals ? (size_t)vertices * 3 * sizeof(float) : 0;
            at.colours = (const void*)offset;
            // Counts batch.coloured and not the local flag, because the colours lie in the buffer
            // whether or not they are used.
            offset += batch.coloured ? (size_t)vertices * 4 * (batch.colourBytes ? 1 : sizeof(float)) : 0;
            at.texCoords = (const void*)offset;
            // Null is offset 0 in the bound index buffer.
            at.indices = nullptr;
        } else {
            const void* colours = batch.colourBytes ? (const void*)a.colours.data() : (const void*)batch.colourValues.data();
            at = {a.positions.data(), a.normals.data(), colours, a.texCoords.data(), a.indices.data()};
        }
        // OpenGL notes the bound vertex buffer when a pointer is set, so the binding above has to
        // come first.
        glVertexPointer(3, GL_FLOAT, 0, at.positions);
        if (batch.normals) {
            glEnableClientState(GL_NORMAL_ARRAY);
            glNormalPointer(GL_FLOAT, 0, at.normals);
        }
        if (colours) {
            glEnableClientState(GL_COLOR_ARRAY);
            glColorPointer(4, batch.colourBytes ? GL_UNSIGNED_BYTE : GL_FLOAT, 0, at.colours);
        } else {
            // Doubled (and clamped) so that a decal brightens where its picture is light.
            glColor4f(1.5f, 1.5f, 1.5f, 1.0f);
        }
        if (textured) {
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            glTexCoordPointer(2, GL_FLOAT, 0, at.texCoords);
        }
        glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_INT, at.indices);
        // Arrays that not every batch has are switched off after each draw; left on, the next
        // batch would read the pointer of this one.
        if (textured) {
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        }
        if (colours) {
            glDisableClientState(GL_COLOR_ARRAY);
        }
        if (batch.normals) {
            glDisableClientState(GL_NORMAL_ARRAY);
        }
        // The texture environment outlasts the batch, and later batches count on modulation.
        if (state.texture && state.replacing) {
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        }
        if (buffered) {
            // Unbound at once because the next batch may be drawn from memory, where its pointers
            // must be read as addresses.
            gl->bindBuffer(GL_ARRAY_BUFFER, 0);
            gl->bindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
        }
    }
    // Batches without indices are skipped before they set anything, so there is no state to put
    // back.
    if (!started) {
        return;
    }
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisable(GL_TEXTURE_2D);
    if (alphaTest) {
        glDisable(GL_ALPHA_TEST);
    }
    if (decal) {
        glDisable(GL_BLEND);
        glDepthFunc(GL_LESS);
    }
    if (stencil) {
        glStencilFunc(GL_ALWAYS, 0, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        glDisable(GL_STENCIL_TEST);
    }
    // Removes the marks so that stencil drawing after this does not meet them.
    if (marks) {
        glClear(GL_STENCIL_BUFFER_BIT);
    }
}

// Buffers are deleted through the current context, so it should be the one they were made in. This
// also applies to the destructor and to move assignment, which both come here.
void SceneBatches::Free() {
    const BufferCalls* gl = CurrentBufferCalls();
    for (Batch& batch : batches_) {
        if (gl && batch.vertexBuffer != 0) {
            const GLuint buffers[2] = {batch.vertexBuffer, batch.indexBuffer};
            gl->deleteBuffers(2, buffers);
        }
    }
    batches_.clear();
    last_ = -1;
}

namespace {

// The cells of the plan the records are placed in, and how far around its faces a record reaches:
// the 24-bit depth buffer cannot tell apart surfaces this close up to some 8,000 units from the
// eye (the gap it can tell grows with the square of the distance). Farther off, surfaces so close
// are a pixel or less apart on the screen.
constexpr float kCellSize = 128.0f;
// Both boxes grow by this much, so two records count as near with a gap of up to 8 units on each
// axis: faces ending at x = 10 and others starting at x = 18 give boxes that touch at 14.
constexpr float kNearness = 4.0f;
// Beyond this many cells a record is listed apart instead of being linked into each cell it
// covers.
constexpr int64_t kLargestCellCount = 4096;

// Has to be a power of two for the mask in CellSlot.
constexpr size_t kCellTableSize = 1 << 14;

// The column fills the upper 32 bits and the row the lower. The mask keeps the sign bits of a
// negative row out of the column: column 2, row -1 gives 0x2FFFFFFFF.
int64_t CellKey(int64_t column, int64_t row) {
    return (column << 32) ^ (row & 0xFFFFFFFF);
}

size_t CellSlot(int64_t cell) {
    const uint64_t h = (uint64_t)cell * 0x9E3779B97F4A7C15ull;
    // The shift leaves the top 14 bits of the product, 0 to 16383, matching the table size; a
    // larger table needs a smaller shift or its upper slots stay unused. Different cells can share
    // a slot, so whoever follows a chain must compare the cell too.
    return (size_t)(h >> 50) & (kCellTableSize - 1);
}

} // namespace

int32_t OverlapSteps::MaterialOf(const BatchState& state) {
    BatchState key = state;
    // The step is what is being worked out, so states that differ in nothing else have to count as
    // one material.
    key.step = 0;
    for (size_t i = 0; i < materials_.size(); i++) {
        if (materials_[i] == key) {
            return (int32_t)i;
        }
    }
    materials_.push_back(key);
    return (int32_t)materials_.size() - 1;
}

bool OverlapSteps::Box::Meets(const Box& other) const {
    for (int a = 0; a < 3; a++) {
        // One axis with a gap is enough to keep the boxes apart; boxes that just touch do meet.
        if (low[a] > other.high[a] || other.low[a] > high[a]) {
            return false;
        }
    }
    return true;
}

bool OverlapSteps::Span::Large() const {
    // A square of 64 by 64 cells is exactly 4096 and still goes into the table; 65 by 64 is large.
    return (c1 - c0 + 1) * (r1 - r0 + 1) > kLargestCellCount;
}

bool OverlapSteps::BoxOf(const SceneRecord* const* records, int count, Box* box) {
    float lx = INFINITY, ly = INFINITY, lz = INFINITY, hx = -INFINITY, hy = -INFINITY, hz = -INFINITY;
    for (int i = 0; i < count; i++) {
        for (const SceneFace* face = records[i]->firstFace; face; face = face->next) {
            const SceneVertex* v = face->vertices;
            for (int32_t k = 0; k < face->vertexCount; k++) {
                lx = std::min(lx, v[k].x), hx = std::max(hx, v[k].x);
                ly = std::min(ly, v[k].height), hy = std::max(hy, v[k].height);
                lz = std::min(lz, v[k].z), hz = std::max(hz, v[k].z);
            }
        }
    }
    // Without a single vertex the limits are still infinite and the wrong way round, so there is
    // no box to give. The stored axes are x, height and z, in that order.
    if (!(lx <= hx)) {
        return false;
    }
    *box = {{lx - kNearness, ly - kNearness, lz - kNearness}, {hx + kNearness, hy + kNearness, hz + kNearness}};
    return true;
}

// Gives the start of the chain for the cell's slot, -1 for an empty one. The table is made on
// first use, so a gathering without linked records costs none.
int32_t& OverlapSteps::HeadOf(int64_t cell) {
    if (heads_.empty()) {
        heads_.assign(kCellTableSize, -1);
    }
    return heads_[CellSlot(cell)];
}

// The reading counterpart of HeadOf: it never makes the table, and null means nothing has been
// linked yet.
const int32_t* OverlapSteps::FindHead(int64_t cell) const {
    return heads_.empty() ? nullptr : &heads_[CellSlot(cell)];
}

// Cells lie in the plan, so axis 1, the height, is left out and Meets settles it. Rounding down
// keeps negative places apart from positive ones: x from -10 to 130 covers columns -1 to 1, where
// cutting off the fraction would put -10 in column 0.
OverlapSteps::Span OverlapSteps::SpanOf(const Box& box) {
    return {(int64_t)std::floor(box.low[0] / kCellSize), (int64_t)std::floor(box.high[0] / kCellSize),
            (int64_t)std::floor(box.low[2] / kCellSize), (int64_t)std::floor(box.high[2] / kCellSize)};
}

int32_t OverlapSteps::Needed(const Box& box, int32_t material, bool* reached) const {
    int32_t needed = -1;
    auto consider = [&](int32_t index) {
        const Entry& e = entries_[(size_t)index];
        if (e.box.Meets(box)) {
            // A record of the same material can share the step, since its faces are added behind
            // the earlier ones in the same batch. Another material means another batch, which must
            // be drawn a step later. The highest demand wins: met entries asking for 0 and 3 give
            // 3.
            const int32_t step = e.material == material ? e.step : e.step + 1;
            needed = step > needed ? step : needed;
        }
    };
    // Large entries are not in the table, so the cell search below would miss them.
    for (int32_t index : everywhere_) {
        consider(index);
    }
    const Span span = SpanOf(box);
    // For a box over so many cells it is simpler to test all entries than to walk the cells.
    // Entries met twice, here or in several cells, do no harm, as the result is a maximum.
    if (span.Large()) {
        for (size_t i = 0; i < entries_.size(); i++) {
            consider((int32_t)i);
        }
    } else {
        for (int64_t c = span.c0; c <= span.c1; c++) {
            for (int64_t r = span.r0; r <= span.r1; r++) {
                const int64_t cell = CellKey(c, r);
                const int32_t* head = FindHead(cell);
                for (int32_t link = head ? *head : -1; link >= 0; link = links_[(size_t)link].next) {
                    // Entries of another cell in the same slot are passed over.
                    if (links_[(size_t)link].cell == cell) {
                        consider(links_[(size_t)link].entry);
                    }
                }
            }
        }
    }
    *reached = needed >= 0;
    return needed;
}

// Places a record and remembers it for those that follow, so records must come in drawing order.
// If A takes step 0, B of another material over it takes 1, and C, of A's material but over both,
// takes 2; a C lying clear of both takes 0 and joins A's batch.
int32_t OverlapSteps::StepOf(const SceneRecord* record, const BatchState& state) {
    const int32_t material = MaterialOf(state);
    Box box;
    // A record without vertices can hide nothing, so it takes step 0 and is not remembered.
    if (!BoxOf(&record, 1, &box)) {
        return 0;
    }
    bool reached = false;
    const int32_t needed = Needed(box, material, &reached);
    const int32_t step = reached ? needed : 0;
    const int32_t index = (int32_t)entries_.size();
    entries_.push_back({box, step, material});
    const Span span = SpanOf(box);
    if (span.Large()) {
        everywhere_.push_back(index);
    } else {
        for (int64_t c = span.c0; c <= span.c1; c++) {
            for (int64_t r = span.r0; r <= span.r1; r++) {
                const int64_t cell = CellKey(c, r);
                int32_t& head = HeadOf(cell);
                // The new link points to the former start of the chain and then becomes the start
                // itself. The reference stays good while links_ grows, because it leads into
                // heads_.
                links_.push_back({cell, index, head});
                head = (int32_t)links_.size() - 1;
            }
        }
    }
    return step;
}

// Asks without adding anything. One box is drawn round the record and its direct children and
// cutters together, so the answer can be yes for an entry that lies between them.
bool OverlapSteps::Reaches(const SceneRecord* record) const {
    if (entries_.empty()) {
        return false;
    }
    std::vector<const SceneRecord*> records = {record};
    for (const SceneRecord* chain : {record->children, record->cutters}) {
        for (const SceneRecord* r = chain; r; r = r->next) {
            records.push_back(r);
        }
    }
    Box box;
    if (!BoxOf(records.data(), (int)records.size(), &box)) {
        return false;
    }
    bool reached = false;
    // No stored material is -1, so each entry met counts as another material; the step is dropped
    // and just the flag is used.
    Needed(box, -1, &reached);
    return reached;
}

void OverlapSteps::Clear() {
    entries_.clear();
    // With no links every start is already -1, which spares refilling the whole table. The test
    // has to precede the clearing of links_, or starts pointing at removed links would survive.
    if (!links_.empty()) {
        heads_.assign(kCellTableSize, -1);
    }
    links_.clear();
    everywhere_.clear();
    materials_.clear();
}
