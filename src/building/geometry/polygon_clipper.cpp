// Polygon clipping by a scanbeam sweep: the vertices of both polygons cut the plane into horizontal
// strips; the edges rising from each local minimum enter an active edge table kept in left-to-right
// order, and at every strip boundary and every crossing inside a strip the parity of both polygons
// on the four sides of the point says whether a vertex of the outcome lies there.
#include "building/geometry/polygon_clipper.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "core/base/memory.h"

namespace {

// Array indices of the two polygons and of the two sides of a scanbeam boundary.
constexpr int kClip = 0;
constexpr int kSubject = 1;
constexpr int kAbove = 0;
constexpr int kBelow = 1;

// Coincident edges above a boundary form a bundle: its rightmost edge is the head and carries the
// combined polygon flags, while the tails to its left have both flags cleared and stay in the
// table only to keep their place.
enum BundleState : uint8_t { kUnbundled = 0, kBundleHead = 1, kBundleTail = 2 };

struct OutputVertex {
    double x;
    double y;
    OutputVertex* next;
};

// A contour of the outcome while it grows. Its vertices run from the left end to the right end;
// once merged into another contour it points at the one that holds its vertices now (its root).
struct OutputContour {
    // It is 1 while the contour holds its own chain and 0 once merged. CollectOutcome then
    // overwrites it with the vertex count, so it is no longer a plain flag after that.
    int32_t active;
    // Set on the root by the joins, so the last join decides. It starts as 0 only because the
    // record comes zeroed.
    int32_t hole;
    // After a merge the ends of the absorbed contour go stale; reach the live ends through root.
    OutputVertex* left;
    OutputVertex* right;
    OutputContour* next;
    OutputContour* root;
};

struct ClipEdge {
    // bottom.y is strictly less than top.y, because horizontal sides never become edges.
    ClipVertex bottom;
    ClipVertex top;
    double xb;                  // x at the bottom of the current scanbeam
    double xt;                  // x at its top
    double dx;                  // change of x per unit of y
    int type;                   // kClip or kSubject
    uint8_t bundle[2][2];       // [kAbove/kBelow][polygon]: the edge or its bundle carries that polygon
    // ClassifyBoundary sets it for the strip above the boundary, and ProcessCrossings then flips
    // it at each crossing inside that strip.
    uint8_t side[2];            // parity of each polygon just left of the edge
    uint8_t bstate[2];          // BundleState above and below
    OutputContour* outp[2];     // contour attached above and below
    ClipEdge* prev;             // active edge table
    ClipEdge* next;
    ClipEdge* pred;             // within the bound
    ClipEdge* succ;
    ClipEdge* nextBound;        // next bound filed at the same local minimum
};

// One node per distinct y, ascending, so the sweep can consume the list from the front as it
// climbs.
struct LocalMinimum {
    double y;
    ClipEdge* firstBound;
    LocalMinimum* next;
};

struct ScanbeamNode {
    double y;
    ScanbeamNode* less;
    ScanbeamNode* more;
};

struct SortedEdge {
    ClipEdge* edge;
    double xb;
    double xt;
    double dx;
    SortedEdge* prev;           // the node to the left
};

// Below the crossing e0 is the left edge and e1 the right one; above it they have changed places.
struct EdgeCrossing {
    ClipEdge* e0;
    ClipEdge* e1;
    double x;
    double y;                   // above the bottom of the scanbeam
    EdgeCrossing* next;
};

// Everything one run allocates, so that a run that runs out of memory can let it all go.
struct ClipRun {
    ClipOperation op;
    // Once set it stays set. The loops of the run test it and stop, and ClipPolygons then hands
    // back an empty result.
    bool failed;
    ClipEdge* edges[2];
    LocalMinimum* minima;
    ScanbeamNode* scanbeamTree;
    int32_t scanbeamCount;
    double* scanbeams;
    OutputContour* outputs;
    SortedEdge* sorted;
    EdgeCrossing* crossings;
};

// Callers need only return on null, because the failure is already noted in the run. They also
// leave some fields unset (firstBound, hole, the next of a vertex) and so rely on the allocator
// handing out zeroed records.
template <typename T> T* AllocWorking(ClipRun* run, const char* tag) {
    T* record = AllocRecordOf<T>(tag);
    if (!record) {
        run->failed = true;
    }
    return record;
}

// ---- scanbeam tree -------------------------------------------------------------------------------

void AddScanbeam(ClipRun* run, double y) {
    // Walking the links instead of the nodes ends at the very pointer the new node must hang on,
    // so an empty tree needs no special case.
    ScanbeamNode** link = &run->scanbeamTree;
    while (*link) {
        // The comparison is exact on purpose: the sweep later matches edge tops and minima against
        // these values with ==, so they must be stored unrounded. Returning here also keeps
        // scanbeamCount equal to the number of nodes.
        if (y == (*link)->y) {
            return;
        }
        link = y < (*link)->y ? &(*link)->less : &(*link)->more;
    }
    ScanbeamNode* node = AllocWorking<ScanbeamNode>(run, "ScanbeamNode");
    if (!node) {
        return;
    }
    node->y = y;
    *link = node;
    run->scanbeamCount++;
}

// In-order walk with a stack of its own: outlines fed in sorted order make the tree a long chain.
bool FlattenScanbeams(ClipRun* run) {
    run->scanbeams = static_cast<double*>(AllocRecord(sizeof(double) * run->scanbeamCount, "Scanbeams"));
    // Each node is pushed once, so a stack as long as the node count cannot overflow.
    ScanbeamNode** stack =
        static_cast<ScanbeamNode**>(AllocRecord(sizeof(ScanbeamNode*) * run->scanbeamCount, "ScanbeamStack"));
    if (!run->scanbeams || !stack) {
        // Only the stack is freed here; run->scanbeams belongs to the run and FreeRun releases it.
        FreeRecord(stack);
        run->failed = true;
        return false;
    }
    int32_t depth = 0;
    int32_t count = 0;
    ScanbeamNode* node = run->scanbeamTree;
    // Inserting 3, 1, 2 pushes 3 and 1, pops 1, moves to its right child 2, pops that and then 3,
    // which gives 1, 2, 3.
    while (node || depth > 0) {
        while (node) {
            stack[depth++] = node;
            node = node->less;
        }
        node = stack[--depth];
        run->scanbeams[count++] = node->y;
        node = node->more;
    }
    FreeRecord(stack);
    return true;
}

void FreeScanbeamTree(ScanbeamNode* root) {
    // Free by rotating the left subtree up, so no stack is needed.
    while (root) {
        // Each rotation moves one more node onto the right spine, where nodes are freed from the
        // top, so the total work stays linear in the number of nodes.
        if (root->less) {
            ScanbeamNode* left = root->less;
            root->less = left->more;
            left->more = root;
            root = left;
        } else {
            ScanbeamNode* next = root->more;
            FreeRecord(root);
            root = next;
        }
    }
}

// ---- local minima and edges ----------------------------------------------------------------------

// Files a bound under the y of its first vertex: one node per distinct y in ascending order, the
// bounds of a node by bottom x, then by dx, a bound equal in both after those already there.
void FileBound(ClipRun* run, ClipEdge* first) {
    // Exact equality of y decides whether a bound shares a node. The two bounds rising from one
    // sharp minimum meet here, and so do minima of different contours or polygons at the same
    // height.
    LocalMinimum** link = &run->minima;
    while (*link && (*link)->y < first->bottom.y) {
        link = &(*link)->next;
    }
    if (!*link || (*link)->y != first->bottom.y) {
        LocalMinimum* node = AllocWorking<LocalMinimum>(run, "LocalMinimum");
        if (!node) {
            return;
        }
        node->y = first->bottom.y;
        node->next = *link;
        *link = node;
    }
    ClipEdge** bound = &(*link)->firstBound;
    while (*bound) {
        if (first->bottom.x < (*bound)->bottom.x ||
            (first->bottom.x == (*bound)->bottom.x && first->dx < (*bound)->dx)) {
            break;
        }
        bound = &(*bound)->nextBound;
    }
    first->nextBound = *bound;
    *bound = first;
}

// The division needs top.y above bottom.y, which the bound walk in BuildEdges ensures. From (0, 0)
// to (2, 4) dx is 0.5. The links, bundle flags and contours are not touched and must already be
// zero.
void InitEdge(const ClipRun* run, ClipEdge* edge, const ClipVertex& bottom, const ClipVertex& top, int type) {
    edge->bottom = bottom;
    edge->top = top;
    edge->xb = bottom.x;
    edge->dx = (top.x - bottom.x) / (top.y - bottom.y);
    edge->type = type;
    // A difference is run as an intersection with the outside of the clip polygon, so the clip
    // parity starts at 1 here, as it does in Sweep.
    edge->side[kClip] = run->op == ClipDifference ? 1 : 0;
    edge->side[kSubject] = 0;
}

// Builds the edges and bounds of one polygon's contours (those with a positive count) into one
// array, and gathers the y of every kept vertex.
void BuildEdges(ClipRun* run, const ClipPolygon* polygon, int type) {
    // Each non-horizontal side lands in one bound, either the forward or the backward pass, so one
    // edge per vertex is enough room for the array.
    int32_t total = 0;
    int32_t longest = 0;
    for (int32_t c = 0; c < polygon->contourCount; c++) {
        int32_t n = polygon->contours[c].vertexCount;
        // Contours that DropDistantContours marked with a negative count are skipped here and
        // again in the loop below.
        if (n > 0) {
            total += n;
            longest = n > longest ? n : longest;
        }
    }
    if (total == 0) {
        return;
    }
    ClipEdge* edges = static_cast<ClipEdge*>(AllocRecord(sizeof(ClipEdge) * total, "ClipEdge"));
    ClipVertex* kept = static_cast<ClipVertex*>(AllocRecord(sizeof(ClipVertex) * longest, "ClipKeptVertices"));
    if (!edges || !kept) {
        FreeRecord(edges);
        FreeRecord(kept);
        run->failed = true;
        return;
    }
    // The block passes to the run at once, so a failure further down still gets it freed. Edges
    // are parts of this block and must never be freed singly.
    run->edges[type] = edges;
    int32_t used = 0;
    for (int32_t c = 0; c < polygon->contourCount && !run->failed; c++) {
        const ClipContour& contour = polygon->contours[c];
        int32_t n = contour.vertexCount;
        if (n <= 0) {
            continue;
        }
        // Vertices inside a horizontal run add nothing to the sweep.
        int32_t m = 0;
        for (int32_t i = 0; i < n; i++) {
            double y = contour.vertices[i].y;
            // With heights 0, 0, 0, 5 the middle 0 goes, while the outer two stay because each has
            // the 5 as a neighbour. A contour that is flat throughout keeps nothing, and the
            // passes below then do nothing.
            if (contour.vertices[(i + n - 1) % n].y != y || contour.vertices[(i + 1) % n].y != y) {
                kept[m++] = contour.vertices[i];
                AddScanbeam(run, y);
            }
        }
        // Bounds rising forward from each local minimum, then those rising backward.
        for (int pass = 0; pass < 2; pass++) {
            // Adding m - 1 modulo m steps back by one without a negative index.
            int32_t step = pass == 0 ? 1 : m - 1;
            for (int32_t i = 0; i < m && !run->failed; i++) {
                double y = kept[i].y;
                double before = kept[(i + m - 1) % m].y;
                double after = kept[(i + 1) % m].y;
                // The mix of strict and loose tests gives each end of a flat bottom one bound.
                // With heights 5, 0, 0, 5 the second 0 starts the forward bound and the first 0
                // the backward one; a sharp minimum starts both.
                bool starts = pass == 0 ? (before >= y && after > y) : (before > y && after >= y);
                if (!starts) {
                    continue;
                }
                ClipEdge* first = &edges[used];
                ClipEdge* pred = nullptr;
                int32_t j = i;
                for (int32_t guard = 0; guard < m; guard++) {
                    int32_t k = (j + step) % m;
                    ClipEdge* edge = &edges[used++];
                    InitEdge(run, edge, kept[j], kept[k], type);
                    edge->pred = pred;
                    if (pred) {
                        pred->succ = edge;
                    }
                    pred = edge;
                    j = k;
                    // A level or falling next side ends the bound, which is what keeps horizontals
                    // out of the edge array.
                    if (!(kept[(j + step) % m].y > kept[j].y)) {
                        break;
                    }
                }
                // Filing waits until the bound is built because FileBound sorts by the bottom and
                // dx of the first edge.
                FileBound(run, first);
            }
        }
    }
    FreeRecord(kept);
}

// ---- output contours -----------------------------------------------------------------------------

OutputContour* StartContour(ClipRun* run, ClipEdge* edge, double x, double y) {
    // The new contour has a single vertex that is both its left and its right end. It joins the
    // output list only once both records exist, so the list never holds a contour without
    // vertices.
    OutputContour* contour = AllocWorking<OutputContour>(run, "OutputContour");
    OutputVertex* vertex = AllocWorking<OutputVertex>(run, "OutputVertex");
    if (!contour || !vertex) {
        FreeRecord(contour);
        FreeRecord(vertex);
        // With no contour attached, later actions on this edge have nothing to extend and pass
        // over it.
        edge->outp[kAbove] = nullptr;
        return nullptr;
    }
    vertex->x = x;
    vertex->y = y;
    contour->active = 1;
    contour->left = vertex;
    contour->right = vertex;
    contour->root = contour;
    contour->next = run->outputs;
    run->outputs = contour;
    edge->outp[kAbove] = contour;
    return contour;
}

// Edges may still point at a contour that has been merged away, so the vertex goes to the chain of
// its root. A null contour is ignored.
void Prepend(ClipRun* run, OutputContour* contour, double x, double y) {
    if (!contour) {
        return;
    }
    OutputVertex* vertex = AllocWorking<OutputVertex>(run, "OutputVertex");
    if (!vertex) {
        return;
    }
    vertex->x = x;
    vertex->y = y;
    OutputContour* root = contour->root;
    vertex->next = root->left;
    root->left = vertex;
}

// The mirror of Prepend at the right end. The new vertex becomes the end of the chain, so its next
// must be null from the allocation.
void Append(ClipRun* run, OutputContour* contour, double x, double y) {
    if (!contour) {
        return;
    }
    OutputVertex* vertex = AllocWorking<OutputVertex>(run, "OutputVertex");
    if (!vertex) {
        return;
    }
    vertex->x = x;
    vertex->y = y;
    OutputContour* root = contour->root;
    root->right->next = vertex;
    root->right = vertex;
}

// Every contour that pointed at the old root is moved, not only the old root itself. If A was
// merged into B and B now goes into C, both end up pointing at C, so a root is always one hop
// away.
void RedirectRoots(ClipRun* run, OutputContour* from, OutputContour* to) {
    for (OutputContour* contour = run->outputs; contour; contour = contour->next) {
        if (contour->root == from) {
            contour->active = 0;
            contour->root = to;
        }
    }
}

// q's root becomes a hole; p's vertices go in front of q's.
void JoinAsHole(ClipRun* run, OutputContour* p, OutputContour* q) {
    if (!p || !q) {
        return;
    }
    OutputContour* pr = p->root;
    OutputContour* qr = q->root;
    // Set even when both ends already share a root: in that case the contour has closed on itself
    // and no links need to change.
    qr->hole = 1;
    if (pr != qr) {
        // The old left end of q must be linked before it is overwritten. Chains a-b for p and c-d
        // for q become a-b-c-d, held by q's root.
        pr->right->next = qr->left;
        qr->left = pr->left;
        RedirectRoots(run, pr, qr);
    }
}

// q's root becomes an outer contour; p's vertices go behind q's.
void JoinAsOuter(ClipRun* run, OutputContour* p, OutputContour* q) {
    if (!p || !q) {
        return;
    }
    OutputContour* pr = p->root;
    OutputContour* qr = q->root;
    qr->hole = 0;
    if (pr != qr) {
        // Here a-b for p and c-d for q become c-d-a-b, again held by q's root.
        qr->right->next = pr->left;
        qr->right = pr->right;
        RedirectRoots(run, pr, qr);
    }
}

// ---- classification tables -----------------------------------------------------------------------

// Next horizontal state by the current state and (code - 1) * 2 + parity.
const uint8_t kNextHorizontal[3][6] = {
    {1, 2, 2, 1, 0, 0},
    {0, 0, 0, 0, 2, 2},
    {0, 0, 0, 0, 1, 1},
};

// The arguments are parities, 0 or 1. A difference can share the intersection's rule because its
// clip parity is 1 outside the clip polygon: a point in the subject and outside the clip gives 1 &
// 1, a point in both gives 0 & 1.
int Combine(ClipOperation op, int clipInside, int subjectInside) {
    switch (op) {
    case ClipDifference:
    case ClipIntersection:
        return clipInside & subjectInside;
    case ClipExclusiveOr:
        return clipInside ^ subjectInside;
    case ClipUnion:
    default:
        return clipInside | subjectInside;
    }
}

// eC and eS are nonzero when the edge or its bundle carries that polygon. In an intersection a
// clip edge counts only inside the subject or along one of its horizontals; in a union only
// outside it or along a horizontal. The last term covers coincident edges of both polygons that
// enter or leave together.
bool IsContributing(ClipOperation op, int eC, int eS, int pC, int pS, int hC, int hS) {
    switch (op) {
    case ClipDifference:
    case ClipIntersection:
        return (eC && (pS || hS)) || (eS && (pC || hC)) || (eC && eS && pC == pS);
    case ClipExclusiveOr:
        return eC || eS;
    case ClipUnion:
    default:
        return (eC && (!pS || hS)) || (eS && (!pC || hC)) || (eC && eS && pC == pS);
    }
}

// The vertex an edge makes at a scanbeam boundary, by its class (the result's inside state
// below-left, below-right, above-left and above-right of the point as bits 1, 2, 4 and 8).
void ApplyBoundaryAction(ClipRun* run, int vertexClass, ClipEdge* e, double yb, OutputContour** pending,
                         double* lastX) {
    // An edge with the result on its right grows the left end of its contour, and one with the
    // result on its left grows the right end. The pending contour is the one whose open end runs
    // along this height until an edge further right takes it up.
    double x = e->xb;
    // Several edges can meet at one x. lastX keeps a pending contour from receiving that point a
    // second time.
    bool isNew = x != *lastX;
    switch (vertexClass) {
    case 8:
    case 7:
        // Either only the upper right is inside, which begins a piece, or everything but the upper
        // right is, which begins a hole.
        StartContour(run, e, x, yb);
        *lastX = x;
        *pending = e->outp[kAbove];
        break;
    case 4:
        if (isNew) {
            // For a square from (0, 0) to (2, 2), the left edge has started the contour with (0,
            // 0) as class 8, and here the right edge appends (2, 0) and takes the contour upward.
            Append(run, *pending, x, yb);
            *lastX = x;
        }
        e->outp[kAbove] = *pending;
        *pending = nullptr;
        break;
    case 2:
        // The piece closes on its left side. At the top of that square this puts (0, 2) in front
        // of (0, 0), and the contour waits for the right edge.
        Prepend(run, e->outp[kBelow], x, yb);
        *lastX = x;
        *pending = e->outp[kBelow];
        break;
    case 1:
        if (isNew) {
            Prepend(run, *pending, x, yb);
            *lastX = x;
        }
        // The right edge has just put (2, 2) in front, so the chain reads (2, 2), (0, 2), (0, 0),
        // (2, 0). Both ends have the same root, and the join only marks it as an outer contour.
        JoinAsOuter(run, *pending, e->outp[kBelow]);
        *pending = nullptr;
        break;
    case 11:
        if (isNew) {
            // This is the right side of a starting hole: the edge has the result on its right, so
            // it continues the left end, unlike class 4.
            Prepend(run, *pending, x, yb);
            *lastX = x;
        }
        e->outp[kAbove] = *pending;
        *pending = nullptr;
        break;
    case 13:
        // The left side of a hole ends here. That edge had the result on its left, so its contour
        // grows at the right end.
        Append(run, e->outp[kBelow], x, yb);
        *lastX = x;
        *pending = e->outp[kBelow];
        e->outp[kBelow] = nullptr;
        break;
    case 14:
        if (isNew) {
            Append(run, *pending, x, yb);
            *lastX = x;
        }
        // The hole's right side ends and meets the contour left pending by its left side.
        JoinAsHole(run, *pending, e->outp[kBelow]);
        *pending = nullptr;
        e->outp[kBelow] = nullptr;
        break;
    case 6:
        if (isNew) {
            Append(run, *pending, x, yb);
            *lastX = x;
        }
        // Inside areas touch only at this point, diagonally. The contours from below are joined
        // first, and only then does the edge start a fresh one for what lies above.
        JoinAsHole(run, *pending, e->outp[kBelow]);
        e->outp[kBelow] = nullptr;
        StartContour(run, e, x, yb);
        *pending = e->outp[kAbove];
        break;
    case 9:
        if (isNew) {
            Prepend(run, *pending, x, yb);
            *lastX = x;
        }
        JoinAsOuter(run, *pending, e->outp[kBelow]);
        e->outp[kBelow] = nullptr;
        StartContour(run, e, x, yb);
        *pending = e->outp[kAbove];
        break;
    case 10:
        // The result lies to the right both above and below, so the edge merely passes through. A
        // vertex is needed only where one edge hands over to the next, not where a strip boundary
        // cuts an edge in its middle.
        if (e->bottom.y == yb) {
            Prepend(run, e->outp[kBelow], x, yb);
        }
        e->outp[kAbove] = e->outp[kBelow];
        *lastX = x;
        break;
    case 5:
        // The same for an edge with the result on its left, which grows the right end.
        if (e->bottom.y == yb) {
            Append(run, e->outp[kBelow], x, yb);
        }
        e->outp[kAbove] = e->outp[kBelow];
        *lastX = x;
        break;
    default:
        break;
    }
}

// The classes are those of the boundary, but the bits 1, 2, 4 and 8 now stand for the areas below,
// right, left and above the crossing. The contours are read from the above slot, since that is
// what the edges carry inside the strip.
void ApplyCrossingAction(ClipRun* run, int vertexClass, ClipEdge* e0, ClipEdge* e1, double x, double y) {
    OutputContour* p = e0->outp[kAbove];
    OutputContour* q = e1->outp[kAbove];
    switch (vertexClass) {
    case 8:
    case 7:
        StartContour(run, e0, x, y);
        // Both edges carry the new contour, one for each of its ends.
        e1->outp[kAbove] = e0->outp[kAbove];
        break;
    case 4:
        if (p) {
            Append(run, p, x, y);
            // Only the left area is inside. Past the crossing e1 is the edge that bounds it, so
            // the contour changes hands.
            e1->outp[kAbove] = p;
            e0->outp[kAbove] = nullptr;
        }
        break;
    case 2:
        if (q) {
            Prepend(run, q, x, y);
            // Only the right area is inside, so from here on e0 bounds it and takes over the
            // contour of e1.
            e0->outp[kAbove] = q;
            e1->outp[kAbove] = nullptr;
        }
        break;
    case 1:
        if (p && q) {
            Prepend(run, p, x, y);
            // Only the area below is inside, so the two edges close it and neither carries a
            // contour further.
            JoinAsOuter(run, p, q);
            e0->outp[kAbove] = nullptr;
            e1->outp[kAbove] = nullptr;
        }
        break;
    case 11:
        if (p) {
            Prepend(run, p, x, y);
            e1->outp[kAbove] = p;
            e0->outp[kAbove] = nullptr;
        }
        break;
    case 13:
        if (q) {
            Append(run, q, x, y);
            e0->outp[kAbove] = q;
            e1->outp[kAbove] = nullptr;
        }
        break;
    case 14:
        if (p && q) {
            Append(run, p, x, y);
            JoinAsHole(run, p, q);
            e0->outp[kAbove] = nullptr;
            e1->outp[kAbove] = nullptr;
        }
        break;
    case 6:
        if (p && q) {
            Append(run, p, x, y);
            JoinAsHole(run, p, q);
            // The old contours must be joined before this call, because it overwrites the contour
            // slot of e0.
            StartContour(run, e0, x, y);
            e1->outp[kAbove] = e0->outp[kAbove];
        }
        break;
    case 9:
        if (p && q) {
            Prepend(run, p, x, y);
            JoinAsOuter(run, p, q);
            StartContour(run, e0, x, y);
            e1->outp[kAbove] = e0->outp[kAbove];
        }
        break;
    // In classes 3, 5, 10 and 12 the outline runs straight along one of the two edges, so the
    // crossing makes no vertex; 0 and 15 have no outline there at all.
    default:
        break;
    }
}

// ---- the active edge table -----------------------------------------------------------------------

void InsertActiveEdge(ClipEdge** aet, ClipEdge* edge) {
    ClipEdge* before = nullptr;
    ClipEdge* at = *aet;
    // Edges that meet at one x are ordered by slope, which is their order just above the boundary:
    // from a minimum at x = 1, dx -1 goes left of dx 1. Full ties keep the order of insertion.
    while (at && !(edge->xb < at->xb || (edge->xb == at->xb && edge->dx < at->dx))) {
        before = at;
        at = at->next;
    }
    edge->prev = before;
    edge->next = at;
    if (before) {
        before->next = edge;
    } else {
        *aet = edge;
    }
    if (at) {
        at->prev = edge;
    }
}

// The list stays in ascending y because crossings have to be replayed from the bottom up: each one
// flips parities and reorders edges that the next one reads. Equal heights keep the order in which
// they were filed.
void FileCrossing(ClipRun* run, ClipEdge* e0, ClipEdge* e1, double x, double y) {
    EdgeCrossing* crossing = AllocWorking<EdgeCrossing>(run, "EdgeCrossing");
    if (!crossing) {
        return;
    }
    crossing->e0 = e0;
    crossing->e1 = e1;
    crossing->x = x;
    crossing->y = y;
    EdgeCrossing** link = &run->crossings;
    while (*link && (*link)->y <= y) {
        link = &(*link)->next;
    }
    crossing->next = *link;
    *link = crossing;
}

// Adds an edge to the sorted edge list of the scanbeam (head: greatest top x), filing a crossing
// with every node it passes on its way left.
void AddSortedEdge(ClipRun* run, ClipEdge* edge, double dy) {
    // Sweep feeds the edges in their left-to-right order at the bottom of the strip. An earlier
    // edge that ends further right at the top must therefore have been crossed on the way.
    SortedEdge** link = &run->sorted;
    while (*link) {
        SortedEdge* node = *link;
        double den = (node->xt - node->xb) - (edge->xt - edge->xb);
        // Stopping at equal slopes or a tiny den keeps the division below from blowing up.
        if (edge->xt >= node->xt || edge->dx == node->dx || std::fabs(den) <= ClipTolerance) {
            break;
        }
        // r is the fraction of the strip's height at which they meet. For a node from 0 to 4 and
        // an edge from 2 to 0 with dy 2, den is 6, r is 1/3, x is 4/3 and the height above the
        // bottom is 2/3.
        double r = (edge->xb - node->xb) / den;
        double x = node->xb + r * (node->xt - node->xb);
        FileCrossing(run, node->edge, edge, x, r * dy);
        link = &node->prev;
    }
    SortedEdge* added = AllocWorking<SortedEdge>(run, "SortedEdge");
    if (!added) {
        return;
    }
    added->edge = edge;
    added->xb = edge->xb;
    added->xt = edge->xt;
    added->dx = edge->dx;
    added->prev = *link;
    *link = added;
}

// Frees the list nodes only; the edges they point at belong to the edge arrays.
void FreeSortedEdges(ClipRun* run) {
    while (run->sorted) {
        SortedEdge* prev = run->sorted->prev;
        FreeRecord(run->sorted);
        run->sorted = prev;
    }
}

void FreeCrossings(ClipRun* run) {
    while (run->crossings) {
        EdgeCrossing* next = run->crossings->next;
        FreeRecord(run->crossings);
        run->crossings = next;
    }
}

// Moves the edges after e0 up to e1 in front of e0's bundle (e0 and the bundle tails directly to
// its left), so that e1 precedes e0.
void ExchangeActiveEdges(ClipEdge** aet, ClipEdge* e0, ClipEdge* e1) {
    // Nothing is moved unless e1 is really found to the right of e0; relinking in any other case
    // would break the list.
    ClipEdge* reach = e0->next;
    while (reach && reach != e1) {
        reach = reach->next;
    }
    if (!reach || e0 == e1) {
        return;
    }
    ClipEdge* bundleStart = e0;
    // The tails have to travel with their head, or the bundle would be torn apart in the table.
    if (e0->bstate[kAbove] == kBundleHead) {
        while (bundleStart->prev && bundleStart->prev->bstate[kAbove] == kBundleTail) {
            bundleStart = bundleStart->prev;
        }
    }
    // With T the tail of e0 and A between the two edges, the run T, e0, A, e1 becomes A, e1, T,
    // e0.
    ClipEdge* first = e0->next;
    ClipEdge* after = e1->next;
    e0->next = after;
    if (after) {
        after->prev = e0;
    }
    ClipEdge* before = bundleStart->prev;
    first->prev = before;
    if (before) {
        before->next = first;
    } else {
        *aet = first;
    }
    e1->next = bundleStart;
    bundleStart->prev = e1;
}

// Works through the crossings of one strip from the bottom up. The contour action comes first
// because it needs the parities and order from below the crossing; the flip and the exchange then
// set up the state above it.
void ProcessCrossings(ClipRun* run, ClipEdge** aet, double yb) {
    for (EdgeCrossing* crossing = run->crossings; crossing && !run->failed; crossing = crossing->next) {
        ClipEdge* e0 = crossing->e0;
        ClipEdge* e1 = crossing->e1;
        // A bundle whose flags have cancelled out bounds nothing, so it makes no vertex here, but
        // its place in the table still has to change.
        bool e0Carries = e0->bundle[kAbove][kClip] || e0->bundle[kAbove][kSubject];
        bool e1Carries = e1->bundle[kAbove][kClip] || e1->bundle[kAbove][kSubject];
        if (e0Carries && e1Carries) {
            int inside[2];
            for (int p = 0; p < 2; p++) {
                // This is the parity of the area below the crossing, between the edges: right of
                // e0 if that edge carries the polygon, otherwise left of e1, and the common parity
                // when neither does.
                inside[p] = (e0->bundle[kAbove][p] && !e0->side[p]) || (e1->bundle[kAbove][p] && e1->side[p]) ||
                            (!e0->bundle[kAbove][p] && !e1->bundle[kAbove][p] && e0->side[p] && e1->side[p]);
            }
            int aC = e0->bundle[kAbove][kClip], aS = e0->bundle[kAbove][kSubject];
            int cC = e1->bundle[kAbove][kClip], cS = e1->bundle[kAbove][kSubject];
            int iC = inside[kClip], iS = inside[kSubject];
            // Take e0 with the subject on its right and e1 with the clip on its left. Both
            // parities below are 1, so an intersection gives class 1 and closes the overlap, while
            // a union gives 1 + 2 + 4 = 7 and opens a gap above.
            int f1 = Combine(run->op, iC, iS);
            int f2 = Combine(run->op, iC ^ cC, iS ^ cS);
            int f4 = Combine(run->op, iC ^ aC, iS ^ aS);
            int f8 = Combine(run->op, iC ^ aC ^ cC, iS ^ aS ^ cS);
            ApplyCrossingAction(run, f1 + 2 * f2 + 4 * f4 + 8 * f8, e0, e1, crossing->x, yb + crossing->y);
        }
        // Each edge crosses the other's polygon boundary: the parity beside it flips.
        for (int p = 0; p < 2; p++) {
            uint8_t e0Crossed = e1->bundle[kAbove][p];
            uint8_t e1Crossed = e0->bundle[kAbove][p];
            e0->side[p] ^= e0Crossed;
            e1->side[p] ^= e1Crossed;
        }
        ExchangeActiveEdges(aet, e0, e1);
    }
}

// ---- the sweep -----------------------------------------------------------------------------------

void BundleEdges(ClipEdge* aet, double yb) {
    for (ClipEdge* e = aet; e; e = e->next) {
        // The flag is 1 only while the edge continues above yb. The line below clears the other
        // polygon's flag, which bundling may set again.
        e->bundle[kAbove][e->type] = e->top.y != yb;
        e->bundle[kAbove][!e->type] = 0;
        e->bstate[kAbove] = kUnbundled;
    }
    ClipEdge* reference = aet;
    for (ClipEdge* e = aet ? aet->next : nullptr; e; e = e->next) {
        if (!e->bundle[kAbove][e->type]) {
            continue;
        }
        // The top test matters for the first reference, which is simply the head of the table and
        // may be an edge that ends here.
        if (std::fabs(e->xb - reference->xb) <= ClipTolerance && std::fabs(e->dx - reference->dx) <= ClipTolerance &&
            reference->top.y != yb) {
            // Two subject edges on top of each other give 1 ^ 1 = 0 and no longer bound anything,
            // while a subject edge on a clip edge ends up with both flags. A third edge in the
            // stack takes the combined flags from the second, which turns from head into tail.
            e->bundle[kAbove][e->type] ^= reference->bundle[kAbove][e->type];
            e->bundle[kAbove][!e->type] = reference->bundle[kAbove][!e->type];
            e->bstate[kAbove] = kBundleHead;
            reference->bundle[kAbove][kClip] = 0;
            reference->bundle[kAbove][kSubject] = 0;
            reference->bstate[kAbove] = kBundleTail;
        }
        reference = e;
    }
}

// parity comes in as the value left of all edges and is updated across the row. Closed contours
// cut the line just above yb an even number of times, so a full pass returns it to its starting
// value for the next strip.
void ClassifyBoundary(ClipRun* run, ClipEdge* aet, double yb, int* parity) {
    int horizontal[2] = {0, 0};
    OutputContour* pending = nullptr;
    double lastX = -DBL_MAX;
    for (ClipEdge* e = aet; e && !run->failed; e = e->next) {
        int code[2];
        for (int p = 0; p < 2; p++) {
            // 1 means the edge goes on above only, 2 below only, 3 both. A code of 0 for both
            // polygons is typically a bundle tail and has no say in the outline.
            code[p] = e->bundle[kAbove][p] + (e->bundle[kBelow][p] << 1);
        }
        if (!code[kClip] && !code[kSubject]) {
            continue;
        }
        e->side[kClip] = parity[kClip];
        e->side[kSubject] = parity[kSubject];
        int pC = parity[kClip], pS = parity[kSubject];
        int hC = horizontal[kClip] != 0, hS = horizontal[kSubject] != 0;
        int aC = e->bundle[kAbove][kClip], aS = e->bundle[kAbove][kSubject];
        int bC = e->bundle[kBelow][kClip], bS = e->bundle[kBelow][kSubject];
        bool contributing = IsContributing(run->op, code[kClip], code[kSubject], pC, pS, hC, hS);
        // parity describes the side above the line. A horizontal running through this point
        // separates above from below, so flipping by it gives the parity below.
        int f1 = Combine(run->op, pC ^ hC, pS ^ hS);
        int f2 = Combine(run->op, pC ^ hC ^ bC, pS ^ hS ^ bS);
        int f4 = Combine(run->op, pC, pS);
        int f8 = Combine(run->op, pC ^ aC, pS ^ aS);
        // The four corner values must be taken before this flip, while the horizontal lookup after
        // it expects the parity to the right of the edge.
        parity[kClip] ^= aC;
        parity[kSubject] ^= aS;
        for (int p = 0; p < 2; p++) {
            if (code[p]) {
                // Starting from 0, an edge present only above or only below opens a horizontal (1
                // or 2) and the next such edge closes it. An edge on both sides leaves 0 alone and
                // swaps 1 with 2.
                horizontal[p] = kNextHorizontal[horizontal[p]][(code[p] - 1) * 2 + parity[p]];
            }
        }
        if (contributing) {
            ApplyBoundaryAction(run, f1 + 2 * f2 + 4 * f4 + 8 * f8, e, yb, &pending, &lastX);
        }
    }
}

// Runs after classification because an edge ending at yb still shapes the vertices there. A
// removed edge stays in its array with its next intact, so the loop can step on from it.
void RetireEdges(ClipEdge** aet, double yb, double yt) {
    for (ClipEdge* e = *aet; e; e = e->next) {
        if (e->top.y == yb) {
            ClipEdge* prev = e->prev;
            ClipEdge* next = e->next;
            if (prev) {
                prev->next = next;
            } else {
                *aet = next;
            }
            if (next) {
                next->prev = prev;
            }
            // A bundle loses its head: the tail to its left carries the bundle's contour on.
            if (e->bstate[kBelow] == kBundleHead && prev && prev->bstate[kBelow] == kBundleTail) {
                prev->outp[kBelow] = e->outp[kBelow];
                prev->bstate[kBelow] = kUnbundled;
                if (prev->prev && prev->prev->bstate[kBelow] == kBundleTail) {
                    prev->bstate[kBelow] = kBundleHead;
                }
            }
        } else if (e->top.y == yt) {
            // The stored vertex is used instead of a computed value, so the edge meets its
            // successor at the same x.
            e->xt = e->top.x;
        } else {
            // Always computed from the bottom vertex, so rounding does not build up from strip to
            // strip. From (1, 0) with dx 0.5, at yt 4 this gives 3.
            e->xt = e->bottom.x + e->dx * (yt - e->bottom.y);
        }
    }
}

// Turns the state above this boundary into the state below the next one. It must follow the
// crossings, which still change the contours held in the above slots.
void PrepareNextScanbeam(ClipEdge** aet, double yt) {
    ClipEdge* next = nullptr;
    for (ClipEdge* e = *aet; e; e = next) {
        next = e->next;
        ClipEdge* succ = e->succ;
        if (e->top.y == yt && succ) {
            // The successor takes over the place of the finished edge in the table along with its
            // contour and flags. Its xb already is its bottom x from InitEdge.
            succ->outp[kBelow] = e->outp[kAbove];
            succ->bstate[kBelow] = e->bstate[kAbove];
            succ->bundle[kBelow][kClip] = e->bundle[kAbove][kClip];
            succ->bundle[kBelow][kSubject] = e->bundle[kAbove][kSubject];
            ClipEdge* prev = e->prev;
            if (prev) {
                prev->next = succ;
            } else {
                *aet = succ;
            }
            if (next) {
                next->prev = succ;
            }
            succ->prev = prev;
            succ->next = next;
        } else {
            // An edge that ends at yt without a successor comes through here too: it stays for one
            // more classification and leaves in RetireEdges.
            e->outp[kBelow] = e->outp[kAbove];
            e->bstate[kBelow] = e->bstate[kAbove];
            e->bundle[kBelow][kClip] = e->bundle[kAbove][kClip];
            e->bundle[kBelow][kSubject] = e->bundle[kAbove][kSubject];
            e->xb = e->xt;
        }
        // Cleared because ClassifyBoundary fills the slot only for edges that contribute.
        e->outp[kAbove] = nullptr;
    }
}

// The steps of a strip depend on one another: insert, bundle, classify, retire, then cross and
// prepare. The edge table left by one strip is the input of the next.
void Sweep(ClipRun* run) {
    ClipEdge* aet = nullptr;
    LocalMinimum* minimum = run->minima;
    int parity[2] = {run->op == ClipDifference ? 1 : 0, 0};
    double yt = 0;
    double dy = 0;
    for (int32_t beam = 0; beam < run->scanbeamCount && !run->failed; beam++) {
        double yb = run->scanbeams[beam];
        bool last = beam + 1 >= run->scanbeamCount;
        if (!last) {
            yt = run->scanbeams[beam + 1];
            dy = yt - yb;
        }
        // Every minimum's y was also added as a scanbeam, and both lists ascend, so exact
        // comparison with the front node finds each in turn.
        if (minimum && minimum->y == yb) {
            for (ClipEdge* bound = minimum->firstBound; bound; bound = bound->nextBound) {
                InsertActiveEdge(&aet, bound);
            }
            minimum = minimum->next;
        }
        BundleEdges(aet, yb);
        ClassifyBoundary(run, aet, yb, parity);
        RetireEdges(&aet, yb, yt);
        if (last || run->failed) {
            break;
        }
        for (ClipEdge* e = aet; e && !run->failed; e = e->next) {
            // Bundle tails are left out, since their head stands for them. A head whose flags
            // cancelled is kept because the bundle can still change its place in the table.
            if (e->bstate[kAbove] == kBundleHead || e->bundle[kAbove][kClip] || e->bundle[kAbove][kSubject]) {
                AddSortedEdge(run, e, dy);
            }
        }
        // Crossings refer to the edges and not to these nodes, so the list can go before they are
        // processed.
        FreeSortedEdges(run);
        ProcessCrossings(run, &aet, yb);
        FreeCrossings(run);
        PrepareNextScanbeam(&aet, yt);
    }
}

// ---- the run -------------------------------------------------------------------------------------

void SetEmpty(ClipPolygon* polygon) {
    // Only forgets the arrays; whoever calls this must have freed them or handed them on.
    polygon->contourCount = 0;
    polygon->holeFlags = nullptr;
    polygon->contours = nullptr;
}

// The order is min x, max x, min y, max y. Without vertices the box stays inside out.
void ContourBox(const ClipContour& contour, double* box) {
    box[0] = DBL_MAX;
    box[1] = -DBL_MAX;
    box[2] = DBL_MAX;
    box[3] = -DBL_MAX;
    for (int32_t i = 0; i < contour.vertexCount; i++) {
        const ClipVertex& v = contour.vertices[i];
        box[0] = v.x < box[0] ? v.x : box[0];
        box[1] = v.x > box[1] ? v.x : box[1];
        box[2] = v.y < box[2] ? v.y : box[2];
        box[3] = v.y > box[3] ? v.y : box[3];
    }
}

// Boxes that only touch count as overlapping: 0..2 against 2..5 passes, since 2 < 2 is false.
bool BoxesOverlap(const double* s, const double* c) {
    return !(s[1] < c[0] || s[0] > c[1]) && !(s[3] < c[2] || s[2] > c[3]);
}

// Leaves out of the run (by negating their counts) the contours that cannot matter to a
// difference or an intersection: clip contours that overlap no subject box, and for an
// intersection subject contours that overlap no clip box. False when memory runs out.
bool DropDistantContours(ClipOperation op, ClipPolygon* subject, ClipPolygon* clip) {
    // Both contour counts must be above 0, which the caller checks. Nothing is negated before both
    // arrays exist, so a failure leaves the polygons as they were.
    double* sBoxes = static_cast<double*>(AllocRecord(sizeof(double) * 4 * subject->contourCount, "ClipBoxes"));
    double* cBoxes = static_cast<double*>(AllocRecord(sizeof(double) * 4 * clip->contourCount, "ClipBoxes"));
    if (!sBoxes || !cBoxes) {
        FreeRecord(sBoxes);
        FreeRecord(cBoxes);
        return false;
    }
    for (int32_t s = 0; s < subject->contourCount; s++) {
        ContourBox(subject->contours[s], &sBoxes[4 * s]);
    }
    for (int32_t c = 0; c < clip->contourCount; c++) {
        ContourBox(clip->contours[c], &cBoxes[4 * c]);
    }
    for (int32_t c = 0; c < clip->contourCount; c++) {
        bool overlap = false;
        for (int32_t s = 0; s < subject->contourCount && !overlap; s++) {
            overlap = BoxesOverlap(&sBoxes[4 * s], &cBoxes[4 * c]);
        }
        if (!overlap) {
            // A count of 0 stays 0. The marks remain until ClipPolygons calls
            // RestoreContourCounts.
            clip->contours[c].vertexCount = -clip->contours[c].vertexCount;
        }
    }
    // In a difference a subject contour far from every clip contour belongs to the outcome, so
    // only an intersection may drop it.
    if (op == ClipIntersection) {
        for (int32_t s = 0; s < subject->contourCount; s++) {
            bool overlap = false;
            for (int32_t c = 0; c < clip->contourCount && !overlap; c++) {
                overlap = BoxesOverlap(&sBoxes[4 * s], &cBoxes[4 * c]);
            }
            if (!overlap) {
                subject->contours[s].vertexCount = -subject->contours[s].vertexCount;
            }
        }
    }
    FreeRecord(sBoxes);
    FreeRecord(cBoxes);
    return true;
}

// Has to run for both inputs, after a failed build as well, or the caller would get its contours
// back with negative counts.
void RestoreContourCounts(ClipPolygon* polygon) {
    for (int32_t c = 0; c < polygon->contourCount; c++) {
        if (polygon->contours[c].vertexCount < 0) {
            polygon->contours[c].vertexCount = -polygon->contours[c].vertexCount;
        }
    }
}

// Copies the finished contours into the result: in output-list order (the latest started first),
// each with its vertex chain reversed. False when memory runs out.
bool CollectOutcome(ClipRun* run, ClipPolygon* result) {
    int32_t count = 0;
    for (OutputContour* contour = run->outputs; contour; contour = contour->next) {
        if (!contour->active) {
            continue;
        }
        int32_t vertices = 0;
        for (OutputVertex* v = contour->left; v; v = v->next) {
            vertices++;
        }
        // From here on active holds the length: 0 for merged contours, and the second loop skips 2
        // or less as too short for an area.
        contour->active = vertices;
        if (vertices > 2) {
            count++;
        }
    }
    if (count == 0) {
        // No contour is a valid outcome; the caller has already emptied result.
        return true;
    }
    result->holeFlags = static_cast<int32_t*>(AllocRecord(sizeof(int32_t) * count, "ClipHoleFlags"));
    result->contours = static_cast<ClipContour*>(AllocRecord(sizeof(ClipContour) * count, "ClipContours"));
    if (!result->holeFlags || !result->contours) {
        FreeRecord(result->holeFlags);
        FreeRecord(result->contours);
        SetEmpty(result);
        return false;
    }
    int32_t c = 0;
    for (OutputContour* contour = run->outputs; contour; contour = contour->next) {
        if (contour->active <= 2) {
            continue;
        }
        ClipVertex* vertices =
            static_cast<ClipVertex*>(AllocRecord(sizeof(ClipVertex) * contour->active, "ClipVertices"));
        if (!vertices) {
            // The count is set to the contours filled so far, so that FreeClipPolygon visits just
            // those.
            result->contourCount = c;
            FreeClipPolygon(result);
            return false;
        }
        // Filling from the back reverses the chain: (2, 2), (0, 2), (0, 0), (2, 0) comes out as
        // (2, 0), (0, 0), (0, 2), (2, 2).
        int32_t at = contour->active - 1;
        for (OutputVertex* v = contour->left; v; v = v->next) {
            vertices[at].x = v->x;
            vertices[at].y = v->y;
            at--;
        }
        result->holeFlags[c] = contour->root->hole;
        result->contours[c].vertexCount = contour->active;
        result->contours[c].vertices = vertices;
        c++;
    }
    result->contourCount = c;
    return true;
}

// Also used for a run that stopped halfway: ClipRun starts zeroed, so whatever was never built is
// null or an empty list.
void FreeRun(ClipRun* run) {
    FreeRecord(run->edges[0]);
    FreeRecord(run->edges[1]);
    while (run->minima) {
        LocalMinimum* next = run->minima->next;
        FreeRecord(run->minima);
        run->minima = next;
    }
    FreeScanbeamTree(run->scanbeamTree);
    FreeRecord(run->scanbeams);
    FreeSortedEdges(run);
    FreeCrossings(run);
    // Every vertex sits in the chain of exactly one contour that is still its own root.
    for (OutputContour* contour = run->outputs; contour; contour = contour->next) {
        // A merged contour's ends point into its root's chain, so freeing from there as well would
        // free vertices twice.
        if (contour->root == contour) {
            OutputVertex* v = contour->left;
            while (v) {
                OutputVertex* next = v->next;
                FreeRecord(v);
                v = next;
            }
        }
    }
    while (run->outputs) {
        OutputContour* next = run->outputs->next;
        FreeRecord(run->outputs);
        run->outputs = next;
    }
}

// An input that is also the result is replaced by the outcome: it is freed once read.
void ReleaseInputsThatAreResult(ClipPolygon* subject, ClipPolygon* clip, ClipPolygon* result) {
    // May be called only after BuildEdges has copied the vertices into the edges. One call is
    // enough even when all three arguments are the same polygon.
    if (result == subject || result == clip) {
        FreeClipPolygon(result);
    }
}

} // namespace

// Frees the contents but not the struct, which is left empty and can be filled again.
void FreeClipPolygon(ClipPolygon* polygon) {
    if (!polygon) {
        return;
    }
    for (int32_t c = 0; c < polygon->contourCount; c++) {
        FreeRecord(polygon->contours[c].vertices);
    }
    FreeRecord(polygon->holeFlags);
    FreeRecord(polygon->contours);
    SetEmpty(polygon);
}

// Stores a copy of the contour, which may have no vertices. New arrays are completed before the
// old ones go, so on failure the polygon is unchanged.
bool AddClipContour(ClipPolygon* polygon, const ClipContour* contour, int32_t holeFlag) {
    if (!polygon || !contour || contour->vertexCount < 0 || (contour->vertexCount > 0 && !contour->vertices)) {
        return false;
    }
    int32_t count = polygon->contourCount + 1;
    int32_t* flags = static_cast<int32_t*>(AllocRecord(sizeof(int32_t) * count, "ClipHoleFlags"));
    ClipContour* contours = static_cast<ClipContour*>(AllocRecord(sizeof(ClipContour) * count, "ClipContours"));
    ClipVertex* vertices = nullptr;
    if (contour->vertexCount > 0) {
        vertices = static_cast<ClipVertex*>(AllocRecord(sizeof(ClipVertex) * contour->vertexCount, "ClipVertices"));
    }
    if (!flags || !contours || (contour->vertexCount > 0 && !vertices)) {
        FreeRecord(flags);
        FreeRecord(contours);
        FreeRecord(vertices);
        return false;
    }
    if (polygon->contourCount > 0) {
        memcpy(flags, polygon->holeFlags, sizeof(int32_t) * polygon->contourCount);
        // This copies the records with their vertex pointers, so the vertex arrays move to the new
        // table and only the old tables are freed below.
        memcpy(contours, polygon->contours, sizeof(ClipContour) * polygon->contourCount);
    }
    if (vertices) {
        memcpy(vertices, contour->vertices, sizeof(ClipVertex) * contour->vertexCount);
    }
    flags[count - 1] = holeFlag;
    contours[count - 1].vertexCount = contour->vertexCount;
    contours[count - 1].vertices = vertices;
    FreeRecord(polygon->holeFlags);
    FreeRecord(polygon->contours);
    polygon->holeFlags = flags;
    polygon->contours = contours;
    polygon->contourCount = count;
    return true;
}

// A separate result must come in empty, since its arrays are dropped without being freed. Running
// out of memory also ends in an empty result, which the caller cannot tell from an empty outcome.
void ClipPolygons(ClipOperation operation, ClipPolygon* subject, ClipPolygon* clip, ClipPolygon* result) {
    if (!subject || !clip || !result) {
        return;
    }
    bool subjectEmpty = subject->contourCount <= 0;
    bool clipEmpty = clip->contourCount <= 0;
    if ((subjectEmpty && clipEmpty) ||
        (subjectEmpty && (operation == ClipDifference || operation == ClipIntersection)) ||
        (clipEmpty && operation == ClipIntersection)) {
        ReleaseInputsThatAreResult(subject, clip, result);
        SetEmpty(result);
        return;
    }

    ClipRun run = {};
    run.op = operation;
    // In a union or an exclusive or, distant contours are part of the outcome, so nothing may be
    // dropped.
    if ((operation == ClipDifference || operation == ClipIntersection) && !subjectEmpty && !clipEmpty) {
        run.failed = !DropDistantContours(operation, subject, clip);
    }
    if (!run.failed) {
        BuildEdges(&run, subject, kSubject);
    }
    if (!run.failed) {
        BuildEdges(&run, clip, kClip);
    }
    RestoreContourCounts(subject);
    RestoreContourCounts(clip);
    ReleaseInputsThatAreResult(subject, clip, result);
    SetEmpty(result);
    // There are no minima when all contours were dropped or flat, and the result then stays empty.
    if (!run.failed && run.minima) {
        if (FlattenScanbeams(&run)) {
            Sweep(&run);
        }
        if (!run.failed && !CollectOutcome(&run, result)) {
            run.failed = true;
        }
    }
    if (run.failed) {
        FreeClipPolygon(result);
    }
    FreeRun(&run);
}

// Maps the outline's x and z onto the clipper's x and y. The hole flag is 0 because the sweep goes
// by parity and does not read the flags of its inputs.
bool AddOutlineContour(ClipPolygon* polygon, const OutlineVertex* points, int32_t count) {
    ClipVertex* vertices = static_cast<ClipVertex*>(AllocRecord(sizeof(ClipVertex) * count, "ClipVertices"));
    if (!vertices) {
        return false;
    }
    for (int32_t i = 0; i < count; i++) {
        vertices[i].x = points[i].x;
        vertices[i].y = points[i].z;
    }
    ClipContour contour = {count, vertices};
    bool added = AddClipContour(polygon, &contour, 0);
    // AddClipContour made its own copy, so this array was only a scratch buffer.
    FreeRecord(vertices);
    return added;
}

// Returns a minus b as a list the caller frees with FreePolygonPieces. Null can mean bad
// arguments, nothing left over or no memory.
PolygonPiece* SubtractPolygons(const OutlineVertex* a, int32_t aCount, const OutlineVertex* b, int32_t bCount) {
    if (!a || !b || aCount <= 0 || bCount <= 0) {
        return nullptr;
    }
    ClipPolygon subject = {};
    ClipPolygon clip = {};
    ClipPolygon outcome = {};
    PolygonPiece* head = nullptr;
    if (AddOutlineContour(&subject, a, aCount) && AddOutlineContour(&clip, b, bCount)) {
        ClipPolygons(ClipDifference, &subject, &clip, &outcome);
        PolygonPiece* tail = nullptr;
        for (int32_t c = 0; c < outcome.contourCount; c++) {
            const ClipContour& contour = outcome.contours[c];
            if (contour.vertexCount <= 2) {
                continue;
            }
            PolygonPiece* piece = AllocRecordOf<PolygonPiece>("PolygonPiece");
            // A piece that cannot be allocated is skipped and the rest still delivered, so the
            // list can be incomplete.
            if (!piece) {
                continue;
            }
            piece->points =
                static_cast<OutlineVertex*>(AllocRecord(sizeof(OutlineVertex) * contour.vertexCount, "PieceVertices"));
            if (!piece->points) {
                FreeRecord(piece);
                continue;
            }
            piece->pointCount = contour.vertexCount;
            uint8_t holeMark = outcome.holeFlags[c] ? 1 : 0;
            for (int32_t i = 0; i < contour.vertexCount; i++) {
                // Narrowing to float can make vertices coincide that were distinct in double.
                piece->points[i].x = (float)contour.vertices[i].x;
                piece->points[i].z = (float)contour.vertices[i].y;
                // Each point carries the mark, so a piece can be recognised as a hole from its
                // vertices.
                piece->points[i].flag = holeMark;
            }
            piece->prev = tail;
            if (tail) {
                tail->next = piece;
            } else {
                head = piece;
            }
            tail = piece;
        }
    }
    FreeClipPolygon(&subject);
    FreeClipPolygon(&clip);
    FreeClipPolygon(&outcome);
    return head;
}

// Follows next only, so it has to be given the head; pieces before the one passed in would be
// left.
void FreePolygonPieces(PolygonPiece* first) {
    while (first) {
        PolygonPiece* next = first->next;
        FreeRecord(first->points);
        FreeRecord(first);
        first = next;
    }
}
