// The lookups, sequences, walks and propagation of Graph; included by graph.h.

namespace Tavo::ToolKit {

template <class TVertex, class TEdge>
auto Graph<TVertex, TEdge>::State::Find(const VertexPtr& vertex) const -> const Links* {
    if (!vertex) throw std::invalid_argument("vertex cannot be null");
    return vertices.Find(vertex);
}

template <class TVertex, class TEdge>
auto Graph<TVertex, TEdge>::State::LinksOf(const VertexPtr& vertex) const -> const Links& {
    static const Links none;
    const Links* links = Find(vertex);
    return links ? *links : none;
}

template <class TVertex, class TEdge>
auto Graph<TVertex, TEdge>::State::LinkOf(const VertexPtr& vertex, const VertexPtr& neighbour) const -> Link {
    if (!neighbour) throw std::invalid_argument("vertex cannot be null");
    const Link* link = LinksOf(vertex).Find(neighbour);
    return link ? *link : Link();
}

template <class TVertex, class TEdge>
int Graph<TVertex, TEdge>::CountIncidentEdges(const VertexPtr& vertex) const {
    int count = 0;
    for (const auto& [neighbour, link] : state->LinksOf(vertex)) count += link.Count();
    return count;
}

template <class TVertex, class TEdge>
std::pair<int, int> Graph<TVertex, TEdge>::CountEdges(const VertexPtr& vertex) const {
    std::pair<int, int> counts;
    for (const auto& [neighbour, link] : state->LinksOf(vertex)) {
        if (link.EdgeFrom) ++counts.first;
        if (link.EdgeTo) ++counts.second;
    }
    return counts;
}

// Each sequence checks on being resumed, before it touches iterators that a change may have ended.

template <class TVertex, class TEdge>
auto Graph<TVertex, TEdge>::Edges() const -> Sequence<EdgePtr> {
    return Sequence<EdgePtr>([graph = Now()]() -> Generator<EdgePtr> {
        graph.Check();
        for (const auto& [vertex, links] : graph.state->vertices) {
            for (const auto& [neighbour, link] : links) {
                if (link.EdgeFrom && link.EdgeFrom->Vertex1 == vertex) co_yield link.EdgeFrom;
                graph.Check();
            }
        }
    });
}

template <class TVertex, class TEdge>
auto Graph<TVertex, TEdge>::EnumerateIncidentEdges(const VertexPtr& vertex) const -> Sequence<EdgePtr> {
    return EdgesAt(vertex, true, true);
}

template <class TVertex, class TEdge>
auto Graph<TVertex, TEdge>::EnumerateEdgesFrom(const VertexPtr& vertex) const -> Sequence<EdgePtr> {
    return EdgesAt(vertex, true, false);
}

template <class TVertex, class TEdge>
auto Graph<TVertex, TEdge>::EnumerateEdgesTo(const VertexPtr& vertex) const -> Sequence<EdgePtr> {
    return EdgesAt(vertex, false, true);
}

template <class TVertex, class TEdge>
auto Graph<TVertex, TEdge>::EdgesAt(const VertexPtr& vertex, bool from, bool to) const -> Sequence<EdgePtr> {
    return Sequence<EdgePtr>([graph = Now(), links = &state->LinksOf(vertex), from, to]() -> Generator<EdgePtr> {
        graph.Check();
        for (const auto& [neighbour, link] : *links) {
            if (from && link.EdgeFrom) co_yield link.EdgeFrom;
            graph.Check();
            if (to && link.EdgeTo && !(from && link.IsUndirected())) co_yield link.EdgeTo;
            graph.Check();
        }
    });
}

template <class TVertex, class TEdge>
auto Graph<TVertex, TEdge>::EnumerateAdjacentVertices(const VertexPtr& vertex) const -> Sequence<VertexPtr> {
    return Sequence<VertexPtr>([graph = Now(), links = &state->LinksOf(vertex)]() -> Generator<VertexPtr> {
        graph.Check();
        for (const auto& [neighbour, link] : *links) {
            co_yield neighbour;
            graph.Check();
        }
    });
}

template <class TVertex, class TEdge>
auto Graph<TVertex, TEdge>::Walk(VertexPtr startVertex, VertexPtr nextVertex, bool includeFirst) const
    -> Sequence<Step> {
    return Sequence<Step>([graph = Now(), startVertex, nextVertex, includeFirst]() -> Generator<Step> {
        graph.Check();
        if (!graph.state->Find(startVertex)) throw std::invalid_argument("Start vertex is not in the graph");
        if (!graph.state->Find(nextVertex)) throw std::invalid_argument("Next vertex is not in the graph");
        if (includeFirst) co_yield Step{nullptr, startVertex};
        graph.Check();

        std::unordered_set<VertexPtr> visited{startVertex};
        VertexPtr current = startVertex;
        for (EdgePtr edge = graph.state->LinkOf(startVertex, nextVertex).EdgeFrom; edge;) {
            const VertexPtr next = edge->GetOpposite(current);
            co_yield Step{edge, next};
            if (!visited.insert(next).second) break;
            graph.Check();
            edge = GetOppositeEdge(*graph.state, current, next);
            current = next;
        }
    });
}

/// The only way on from the vertex that does not lead back; null when there are none or several.
template <class TVertex, class TEdge>
auto Graph<TVertex, TEdge>::GetOppositeEdge(const State& state, const VertexPtr& previous, const VertexPtr& vertex)
    -> EdgePtr {
    EdgePtr wayOn;
    for (const auto& [neighbour, link] : state.LinksOf(vertex)) {
        if (neighbour == previous || !link.EdgeFrom) continue;
        if (wayOn) return nullptr;
        wayOn = link.EdgeFrom;
    }
    return wayOn;
}

template <class TVertex, class TEdge>
void Graph<TVertex, TEdge>::Propagate(const std::vector<VertexPtr>& seeds, const Gate& callback, bool from, bool to) {
    constexpr int Unreached = -1;
    Wave wave;
    for (const VertexPtr& seed : seeds) {
        if (ContainsVertex(seed)) wave.Set(seed, true);
    }
    SetTags(Unreached, Unreached);
    if (!from && !to) return;

    Wave following;
    const auto offer = [&, graph = Now()](const EdgePtr& edge, const VertexPtr& vertex, int distance) {
        const int formerTag = vertex->Tag;
        if (formerTag < 0) vertex->Tag = distance;
        if (callback(edge, vertex)) {
            following.Set(vertex, true);
        } else {
            vertex->Tag = formerTag;
        }
        graph.Check();
    };

    // The edge is held by value, as the callback may remove the link that it stands in.
    const auto step = [&](EdgePtr edge, const VertexPtr& vertex) {
        if (!edge || edge->Tag >= 0) return;
        edge->Tag = vertex->Tag;
        offer(edge, edge->GetOpposite(vertex), WrappingAdd(vertex->Tag, 1));
    };

    // The two waves take turns. The links are walked in place: a change to them throws before the next step.
    for (const VertexPtr& seed : std::views::keys(wave)) offer(nullptr, seed, 0);
    while (!following.empty()) {
        std::swap(wave, following);
        following.Clear();
        for (const VertexPtr& vertex : std::views::keys(wave)) {
            for (const auto& [neighbour, link] : state->LinksOf(vertex)) {
                if (from) step(link.EdgeFrom, vertex);
                if (to && !(from && link.EdgeTo == link.EdgeFrom)) step(link.EdgeTo, vertex);
            }
        }
    }
}

}  // namespace Tavo::ToolKit
