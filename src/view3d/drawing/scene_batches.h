// Records gathered by drawing state into a few large vertex batches. The renderer pays for every
// draw and every change of state between draws far more than for the vertices themselves: a scene
// of twenty thousand records sent one by one spends its frame in the renderer's set-up. Gathered,
// each texture state is set once and all its faces go out in one draw. Private to the drawers.
#pragma once
#include <cstdint>
#include <vector>

struct SceneRecord;

// The vertices of one draw: positions (x, -height, z), face normals (or none), colours (8 bits a
// channel), texture coordinates (when textured), edge flags (the line styles) and triangle
// indices.
struct BatchArrays {
    std::vector<float> positions;
    std::vector<float> normals;
    std::vector<uint8_t> colours;
    std::vector<float> texCoords;
    std::vector<uint8_t> edges;
    std::vector<uint32_t> indices;

    uint32_t VertexCount() const { return (uint32_t)(positions.size() / 3); }
    void Clear();
};

// The state the records of one batch share, as the general record drawer sets it for a record.
struct BatchState {
    int32_t texture;     // 0: untextured
    bool opaqueAlpha;    // custom pictures: the alpha test passes above 0.5, else above 0.01
    bool decal;          // the decal pass: multiplied onto the pixels of equal depth
    bool nearest;        // the decal's texels unfiltered (the faster navigation speeds)
    bool replacing;      // the decal laid over instead of multiplied (the fastest speeds)
    // A surface under a decal marks the pixels it wins with this stencil value, and its decal is
    // drawn on those alone; 0 for the other surfaces, which clear a mark they cover. Neighbouring
    // decal surfaces of one object take different marks, so that where they meet each decal
    // stays on its own surface.
    uint8_t decalMark;
    // The batches go out step by step (OverlapSteps), so that where two records meet at equal
    // depth the one that came first still shows, as it did drawn record by record.
    int32_t step;

    bool operator==(const BatchState& o) const {
        return texture == o.texture && opaqueAlpha == o.opaqueAlpha && decal == o.decal && nearest == o.nearest &&
               replacing == o.replacing && decalMark == o.decalMark && step == o.step;
    }
};

// The stencil marks of the surfaces under decals, 1 to this. The stencil is cleared before and
// after batches with decals, so that neither the stencil cuts drawn before them nor those drawn
// after take the other's values for their own.
constexpr uint8_t kDecalMarks = 6;

// Batches by state. Records keep their order within a batch, so faces of one state that overlap
// at equal depth show as drawn one after the other. The decal pass is drawn only on the pixels
// its surfaces marked and where the depth is the same.
// Needs the rendering context it is drawn in for Upload, Draw and Free.
class SceneBatches {
public:
    SceneBatches() = default;
    ~SceneBatches();
    SceneBatches(SceneBatches&& other) noexcept;
    SceneBatches& operator=(SceneBatches&& other) noexcept;
    SceneBatches(const SceneBatches&) = delete;
    SceneBatches& operator=(const SceneBatches&) = delete;

    // The arrays the faces of `state` are added to.
    BatchArrays* ArraysFor(const BatchState& state);
    bool Empty() const;
    // The triangles the batches draw.
    int64_t TriangleCount() const;
    // Puts the batches in their order of drawing (the decals after every surface; by step, then
    // by the order their states came) and moves the arrays into buffers of the renderer, where it
    // has them (else they are kept and sent at every draw). Colours go out as floating point
    // c / 255, as display lists keep them (`floatColours`), or as the bytes vertex arrays send.
    void Upload(bool floatColours);
    // Draws every batch with its state and leaves texturing, the alpha test, the decal's blending
    // and depth function and the vertex arrays off again.
    void Draw() const;
    // Frees the buffers and arrays.
    void Free();

private:
    struct Batch {
        BatchState state;
        BatchArrays arrays;
        uint32_t vertexBuffer = 0;   // 0: drawn from the arrays
        uint32_t indexBuffer = 0;
        int32_t vertexCount = 0;
        int32_t indexCount = 0;
        bool textured = false;
        bool coloured = false;
        bool colourBytes = false;    // the colours as bytes, else as floats
        bool normals = false;
        std::vector<float> colourValues;   // the colours as floats
    };
    std::vector<Batch> batches_;
    int32_t last_ = -1;   // the batch of the last lookup: consecutive records mostly share it
};

// The steps of records gathered in their order of drawing. Two records can show at equal depth
// only where they lie close together; where they do, the depth buffer keeps the one drawn first.
// A record's step is the least that draws it after every earlier record near it: the same step as
// a near record of its own state (the batch keeps their order), one more than a near record of
// another state. Records apart from each other share steps freely. "Near" is the box around a
// record's faces, widened by what the depth buffer cannot tell apart at a distance.
class OverlapSteps {
public:
    // The step of `record`'s faces drawn in `state` (its step ignored), after all records given.
    int32_t StepOf(const SceneRecord* record, const BatchState& state);
    // Whether a record given lies near `record`, its children or its cutters.
    bool Reaches(const SceneRecord* record) const;
    void Clear();

private:
    struct Box {
        float low[3], high[3];
        bool Meets(const Box& other) const;
    };
    struct Entry {
        Box box;
        int32_t step;
        int32_t material;
    };
    // The records whose boxes reach a cell of the plan: chains of links from a table of cells
    // hashed by column and row, kept from one gathering to the next.
    struct Link {
        int64_t cell;
        int32_t entry;
        int32_t next;
    };
    struct Span {
        int64_t c0, c1, r0, r1;
        bool Large() const;
    };
    int32_t MaterialOf(const BatchState& state);
    // The box of the records' faces, widened; false for no faces.
    static bool BoxOf(const SceneRecord* const* records, int count, Box* box);
    static Span SpanOf(const Box& box);
    // The step a record of `material` in `box` needs, or -1 with no record near it.
    int32_t Needed(const Box& box, int32_t material, bool* reached) const;

    int32_t& HeadOf(int64_t cell);
    const int32_t* FindHead(int64_t cell) const;

    std::vector<Entry> entries_;
    std::vector<int32_t> heads_;        // per hashed cell, the first link or -1
    std::vector<Link> links_;
    std::vector<int32_t> everywhere_;   // records too large for cells: checked by every record
    std::vector<BatchState> materials_;
};
