// The operations of Graph that change it; included by graph.h.

namespace Tavo::ToolKit {
namespace GraphDetail {

/// Makes the edit for every item, and tells whether any of them changed something.
template <class Items, class Edit>
bool EditEach(const Items& items, Edit edit) {
    bool changed = false;
    for (const auto& item : items) changed |= edit(item);
    return changed;
}

}  // namespace GraphDetail

template <class TVertex, class TEdge>
bool Graph<TVertex, TEdge>::AddVertex(const VertexPtr& vertex) {
    if (state->Find(vertex)) return false;
    ++state->version;
    state->vertices.Add(vertex, {});
    return true;
}

template <class TVertex, class TEdge>
auto Graph<TVertex, TEdge>::AddVertex() -> VertexPtr {
    auto vertex = std::make_shared<TVertex>();
    AddVertex(vertex);
    return vertex;
}

template <class TVertex, class TEdge>
bool Graph<TVertex, TEdge>::AddVertices(const std::vector<VertexPtr>& vertices) {
    return GraphDetail::EditEach(vertices, [this](const VertexPtr& vertex) { return AddVertex(vertex); });
}

template <class TVertex, class TEdge>
bool Graph<TVertex, TEdge>::RemoveVertex(VertexPtr vertex) {
    if (!state->Find(vertex)) return false;
    UnlinkAll(vertex);
    return state->vertices.Remove(vertex);
}

template <class TVertex, class TEdge>
bool Graph<TVertex, TEdge>::RemoveVertices(const std::vector<VertexPtr>& vertices) {
    return GraphDetail::EditEach(vertices, [this](const VertexPtr& vertex) { return RemoveVertex(vertex); });
}

template <class TVertex, class TEdge>
bool Graph<TVertex, TEdge>::RemoveIncidentEdges(VertexPtr vertex) {
    if (state->LinksOf(vertex).empty()) return false;
    UnlinkAll(vertex);
    return true;
}

template <class TVertex, class TEdge>
bool Graph<TVertex, TEdge>::AddEdge(EdgePtr edge, bool addVertices) {
    if (!edge) throw std::invalid_argument("edge cannot be null");
    if (ContainsEdge(edge)) return false;
    for (const VertexPtr& end : {edge->Vertex1, edge->Vertex2}) {
        if (addVertices) state->vertices.TryAdd(end, {});
        if (!ContainsVertex(end)) return false;
    }

    const Link old = state->LinkOf(edge->Vertex1, edge->Vertex2);
    const EdgePtr wayBack = !edge->IsDirected() ? edge : old.IsUndirected() ? nullptr : old.EdgeTo;
    SetLink(edge->Vertex1, edge->Vertex2, {edge, wayBack});
    return true;
}

template <class TVertex, class TEdge>
auto Graph<TVertex, TEdge>::AddEdge(const VertexPtr& vertex1, const VertexPtr& vertex2, bool directed) -> EdgePtr {
    if (EdgePtr existing = GetEdge(vertex1, vertex2)) return existing;
    auto edge = std::make_shared<TEdge>(vertex1, vertex2, directed);
    AddEdge(edge, true);
    return edge;
}

template <class TVertex, class TEdge>
bool Graph<TVertex, TEdge>::AddEdges(const std::vector<EdgePtr>& edges) {
    return GraphDetail::EditEach(edges, [this](const EdgePtr& edge) { return AddEdge(edge); });
}

template <class TVertex, class TEdge>
bool Graph<TVertex, TEdge>::RemoveEdge(const EdgePtr& edge) {
    return ContainsEdge(edge) && RemoveEdge(edge->Vertex1, edge->Vertex2);
}

template <class TVertex, class TEdge>
bool Graph<TVertex, TEdge>::RemoveEdge(VertexPtr vertex1, VertexPtr vertex2, bool directed) {
    const Link link = state->LinkOf(vertex1, vertex2);
    if (!link.EdgeFrom) return false;
    if (directed && !link.IsUndirected()) {
        SetLink(vertex1, vertex2, {nullptr, link.EdgeTo});
    } else {
        ++state->version;
        Unlink(vertex1, vertex2);
    }
    return true;
}

template <class TVertex, class TEdge>
bool Graph<TVertex, TEdge>::RemoveEdges(const std::vector<EdgePtr>& edges) {
    return GraphDetail::EditEach(edges, [this](const EdgePtr& edge) { return RemoveEdge(edge); });
}

template <class TVertex, class TEdge>
void Graph<TVertex, TEdge>::Merge(const VertexPtr& sourceVertex, const VertexPtr& targetVertex) {
    if (!state->Find(sourceVertex)) throw std::invalid_argument("Source vertex is not in the graph");
    if (!state->Find(targetVertex)) throw std::invalid_argument("Target vertex is not in the graph");
    for (const auto& [neighbour, link] : state->LinksOf(sourceVertex)) {
        if (neighbour != targetVertex) MergeEdge(link, targetVertex, neighbour);
    }
    RemoveVertex(sourceVertex);
}

template <class TVertex, class TEdge>
auto Graph<TVertex, TEdge>::Split(EdgePtr edge) -> VertexPtr {
    if (!ContainsEdge(edge)) throw std::invalid_argument("Edge is not in the graph");
    const EdgePtr reverse = GetEdge(edge->Vertex2, edge->Vertex1);
    const VertexPtr middle = AddVertex();
    middle->CopyData(*edge->Vertex1);

    // An undirected edge is its own reverse, and is gone by the second turn.
    for (const EdgePtr& old : {edge, reverse}) {
        if (!RemoveEdge(old)) continue;
        AddCopyOf(*old, old->Vertex1, middle);
        AddCopyOf(*old, middle, old->Vertex2);
    }
    return middle;
}

template <class TVertex, class TEdge>
void Graph<TVertex, TEdge>::ClearVertices() {
    if (state->vertices.empty()) return;
    ++state->version;
    state->edgeCount = 0;
    state->vertices.Clear();
}

template <class TVertex, class TEdge>
void Graph<TVertex, TEdge>::ClearEdges() {
    if (state->edgeCount == 0) return;
    ++state->version;
    state->edgeCount = 0;
    for (auto& [vertex, links] : state->vertices) links.Clear();
}

template <class TVertex, class TEdge>
void Graph<TVertex, TEdge>::SetVertices(const std::vector<VertexPtr>& vertices) {
    ClearVertices();
    AddVertices(vertices);
}

template <class TVertex, class TEdge>
void Graph<TVertex, TEdge>::SetEdges(const std::vector<EdgePtr>& edges) {
    ClearEdges();
    AddEdges(edges);
}

template <class TVertex, class TEdge>
void Graph<TVertex, TEdge>::SetTags(int vertexTag, int edgeTag) {
    SetVertexTags(vertexTag);
    SetEdgeTags(edgeTag);
}

template <class TVertex, class TEdge>
void Graph<TVertex, TEdge>::SetVertexTags(int vertexTag) {
    for (const auto& [vertex, links] : state->vertices) vertex->Tag = vertexTag;
}

template <class TVertex, class TEdge>
void Graph<TVertex, TEdge>::SetEdgeTags(int edgeTag) {
    for (const EdgePtr& edge : Edges()) edge->Tag = edgeTag;
}

/// Writes the link and its mirror image at the neighbour.
template <class TVertex, class TEdge>
void Graph<TVertex, TEdge>::SetLink(const VertexPtr& vertex, const VertexPtr& neighbour, Link link) {
    ++state->version;
    state->edgeCount += link.Count() - state->LinkOf(vertex, neighbour).Count();
    state->vertices.At(neighbour).Set(vertex, {link.EdgeTo, link.EdgeFrom});
    state->vertices.At(vertex).Set(neighbour, std::move(link));
}

template <class TVertex, class TEdge>
void Graph<TVertex, TEdge>::Unlink(VertexPtr vertex, VertexPtr neighbour) {
    state->edgeCount -= state->LinkOf(vertex, neighbour).Count();
    state->vertices.At(vertex).Remove(neighbour);
    state->vertices.At(neighbour).Remove(vertex);
}

template <class TVertex, class TEdge>
void Graph<TVertex, TEdge>::UnlinkAll(const VertexPtr& vertex) {
    ++state->version;
    for (const Links& links = state->LinksOf(vertex); !links.empty();) Unlink(vertex, links.begin()->first);
}

template <class TVertex, class TEdge>
void Graph<TVertex, TEdge>::AddCopyOf(const TEdge& model, const VertexPtr& vertex1, const VertexPtr& vertex2) {
    auto edge = std::make_shared<TEdge>(vertex1, vertex2, model.IsDirected());
    edge->CopyData(model);
    AddEdge(std::move(edge));
}

template <class TVertex, class TEdge>
void Graph<TVertex, TEdge>::MergeEdge(const Link& link, const VertexPtr& target, const VertexPtr& neighbour) {
    const Link own = state->LinkOf(target, neighbour);
    if (link.IsUndirected()) {
        if (!own.EdgeFrom || !own.EdgeTo) AddCopyOf(*link.EdgeFrom, target, neighbour);
        return;
    }
    if (link.EdgeFrom && !own.EdgeFrom) AddCopyOf(*link.EdgeFrom, target, neighbour);
    if (link.EdgeTo && !own.EdgeTo) AddCopyOf(*link.EdgeTo, neighbour, target);
}

}  // namespace Tavo::ToolKit
