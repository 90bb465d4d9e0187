#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/ordered_map.h"
#include "foundation/collections/sequence.h"
#include "foundation/graph/graph_elements.h"

namespace Tavo::ToolKit {

/// Thrown by a sequence, a walk or a propagation whose graph has changed since it was asked for.
struct GraphModifiedException : std::logic_error {
    GraphModifiedException() : logic_error("Graph was modified; enumeration operation may not execute.") {}
};

/// Vertices joined by edges: between any two, either one undirected edge or at most one in each direction.
/// Edits return whether they changed anything. Looking up a null vertex throws std::invalid_argument.
template <class TVertex, class TEdge = GraphEdge<TVertex>>
class Graph {
    static_assert(std::derived_from<TVertex, GraphVertex> && std::derived_from<TEdge, GraphEdge<TVertex>>);

public:
    using VertexPtr = std::shared_ptr<TVertex>;
    using EdgePtr = std::shared_ptr<TEdge>;

    /// One step of a walk: the edge taken, if any, and the vertex reached.
    struct Step {
        EdgePtr Edge;
        VertexPtr Vertex;
    };

    /// Decides whether a propagation may enter the vertex by the edge, which is null for a seed.
    using Gate = std::function<bool(const EdgePtr&, const VertexPtr&)>;

    Graph() = default;
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    int VertexCount() const { return static_cast<int>(state->vertices.size()); }
    int EdgeCount() const { return state->edgeCount; }
    std::string ToString() const { return fmt::format("Graph(Vertices: {}, Edges: {})", VertexCount(), EdgeCount()); }

    bool AddVertex(const VertexPtr& vertex);
    VertexPtr AddVertex();
    bool AddVertices(const std::vector<VertexPtr>& vertices);
    bool RemoveVertex(VertexPtr vertex);
    bool RemoveVertices(const std::vector<VertexPtr>& vertices);
    bool RemoveIncidentEdges(VertexPtr vertex);

    /// Replaces whatever edges it cannot stand beside.
    bool AddEdge(EdgePtr edge, bool addVertices = false);
    /// The edge that already leads from one to the other, else a new one; missing vertices are added.
    EdgePtr AddEdge(const VertexPtr& vertex1, const VertexPtr& vertex2, bool directed = true);
    bool AddEdges(const std::vector<EdgePtr>& edges);

    /// The ends of a removed directed edge stay adjacent.
    bool RemoveEdge(const EdgePtr& edge);
    /// Removes the edge that leads from one to the other and, unless `directed`, the one that leads back.
    bool RemoveEdge(VertexPtr vertex1, VertexPtr vertex2, bool directed = true);
    bool RemoveEdges(const std::vector<EdgePtr>& edges);

    /// Gives the target the source's connections, where it has none of its own, and removes the source.
    void Merge(const VertexPtr& sourceVertex, const VertexPtr& targetVertex);
    /// Puts a new vertex in the middle of the edge, and of the one that leads back.
    VertexPtr Split(EdgePtr edge);

    void ClearVertices();
    void ClearEdges();
    void SetVertices(const std::vector<VertexPtr>& vertices);
    void SetEdges(const std::vector<EdgePtr>& edges);

    void SetTags(int vertexTag, int edgeTag);
    void SetVertexTags(int vertexTag);
    void SetEdgeTags(int edgeTag);

    bool ContainsVertex(const VertexPtr& vertex) const { return vertex && state->Find(vertex); }
    /// The edge that leads from one to the other, or null.
    EdgePtr GetEdge(const VertexPtr& vertex1, const VertexPtr& vertex2) const {
        return state->LinkOf(vertex1, vertex2).EdgeFrom;
    }
    bool ContainsEdge(const VertexPtr& vertex1, const VertexPtr& vertex2) const {
        return GetEdge(vertex1, vertex2) != nullptr;
    }
    bool ContainsEdge(const EdgePtr& edge) const { return edge && GetEdge(edge->Vertex1, edge->Vertex2) == edge; }

    int CountAdjacentVertices(const VertexPtr& vertex) const { return static_cast<int>(state->LinksOf(vertex).size()); }
    int CountIncidentEdges(const VertexPtr& vertex) const;
    /// Those that leave and those that arrive; an undirected edge is among both.
    std::pair<int, int> CountEdges(const VertexPtr& vertex) const;

    /// A live view, which must not be walked while the graph changes.
    auto Vertices() const { return std::views::keys(std::as_const(state->vertices)); }

    // These are lazy, and throw GraphModifiedException at any step taken after a change.
    Sequence<EdgePtr> Edges() const;
    Sequence<EdgePtr> EnumerateIncidentEdges(const VertexPtr& vertex) const;
    Sequence<EdgePtr> EnumerateEdgesFrom(const VertexPtr& vertex) const;
    Sequence<EdgePtr> EnumerateEdgesTo(const VertexPtr& vertex) const;
    Sequence<VertexPtr> EnumerateAdjacentVertices(const VertexPtr& vertex) const;

    /// Follows a chain from its first step until it branches, ends or closes into a loop.
    Sequence<Step> Walk(VertexPtr startVertex, VertexPtr nextVertex, bool includeFirst = false) const;

    /// Spreads breadth-first along leaving (`from`) and arriving (`to`) edges, as far as the callback lets it. Each
    /// vertex's tag becomes its distance in hops from the nearest seed, or -1 where the wave did not get.
    void Propagate(const std::vector<VertexPtr>& seeds, const Gate& callback, bool from = true, bool to = false);
    void Propagate(const VertexPtr& seed, const Gate& callback, bool from = true, bool to = false) {
        Propagate(std::vector{seed}, callback, from, to);
    }

private:
    /// What joins a vertex to one neighbour; an undirected edge stands in both fields.
    struct Link {
        EdgePtr EdgeFrom;
        EdgePtr EdgeTo;

        bool IsUndirected() const { return EdgeFrom && EdgeFrom == EdgeTo; }
        int Count() const { return (EdgeFrom ? 1 : 0) + (EdgeTo && EdgeTo != EdgeFrom ? 1 : 0); }
    };

    using Links = OrderedMap<VertexPtr, Link>;
    using Wave = OrderedMap<VertexPtr, bool>;

    /// The storage, shared with the lazy sequences so that they may outlive the graph.
    struct State {
        OrderedMap<VertexPtr, Links> vertices;
        int edgeCount = 0;
        unsigned version = 0;

        const Links* Find(const VertexPtr& vertex) const;
        const Links& LinksOf(const VertexPtr& vertex) const;
        Link LinkOf(const VertexPtr& vertex, const VertexPtr& neighbour) const;
    };

    /// The storage as it was at one moment.
    struct Snapshot {
        std::shared_ptr<const State> state;
        unsigned version;

        void Check() const {
            if (state->version != version) throw GraphModifiedException();
        }
    };

    Snapshot Now() const { return {state, state->version}; }

    void SetLink(const VertexPtr& vertex, const VertexPtr& neighbour, Link link);
    void Unlink(VertexPtr vertex, VertexPtr neighbour);
    void UnlinkAll(const VertexPtr& vertex);
    void AddCopyOf(const TEdge& model, const VertexPtr& vertex1, const VertexPtr& vertex2);
    void MergeEdge(const Link& link, const VertexPtr& target, const VertexPtr& neighbour);

    Sequence<EdgePtr> EdgesAt(const VertexPtr& vertex, bool from, bool to) const;
    static EdgePtr GetOppositeEdge(const State& state, const VertexPtr& previous, const VertexPtr& vertex);

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace Tavo::ToolKit

#include "foundation/graph/graph_editing.inl"
#include "foundation/graph/graph_queries.inl"
