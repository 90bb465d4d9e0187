/*
 * Checks a graph with directed and undirected edges: adding, removing, merging, splitting, lazy
 * enumeration and two kinds of traversal. Graphs are written as short texts and printed back in
 * the same notation, so a case can compare whole edge lists. The number after each printed edge is
 * its place in the original text, which shows which edge survived a change. Vertices are looked up
 * by letter, whether or not they belong to the graph.
 */
#include "foundation/graph/graph.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace Tavo::ToolKit {
namespace {

using Vertex = GraphDataVertex<char>;
using Edge = GraphEdge<Vertex, int>;

/// A graph written as "a>b b-c", each edge's data being its place in that text.
struct Letters : Graph<Vertex, Edge> {
    explicit Letters(const std::string& edges) {
        std::istringstream words(edges);
        int place = 0;
        for (std::string word; words >> word;) {
            const auto first = (*this)[word[0]];
            // The final true lets AddEdge bring in end vertices that the graph does not have yet;
            // without it such an edge is refused, as a later test shows with z.
            AddEdge(word[1] == '>' ? first->To((*this)[word[2]], ++place) : first->Link((*this)[word[2]], ++place),
                    true);
        }
    }

    // An unknown letter gets a new vertex here, but only in this map. Naming a letter that no edge
    // uses, such as z, thus yields a vertex outside the graph.
    VertexPtr operator[](char name) { return named.try_emplace(name, std::make_shared<Vertex>(name)).first->second; }

    static std::string Text(const Sequence<EdgePtr>& edges) {
        std::string text;
        for (const EdgePtr& edge : edges) {
            text += fmt::format("{}{}{}{} ", edge->Vertex1->Data, edge->IsDirected() ? '>' : '-', edge->Vertex2->Data,
                                edge->Data);
        }
        return text;
    }

    std::string Text() const {
        // Printing also checks that the stored edge count agrees with what enumeration delivers.
        EXPECT_EQ(std::ssize(Edges().ToVector()), EdgeCount());
        return Text(Edges());
    }

    std::map<char, VertexPtr> named;
};

TEST(Graph, ANewEdgeReplacesThoseItCannotStandBeside) {
    const struct {
        const char *added, *kept;
    } cases[] = {{"a>b a>b", "a>b2 "}, {"a>b b>a", "a>b1 b>a2 "}, {"a>b b>a a-b", "a-b3 "}, {"a-b b>a", "b>a2 "}};
    for (const auto& [added, kept] : cases) EXPECT_EQ(Letters(added).Text(), kept) << added;

    Letters g("a>b");
    EXPECT_FALSE(g.AddEdge(g.GetEdge(g['a'], g['b'])));
    EXPECT_FALSE(g.AddEdge(g['a']->To(g['z'], 0)));
    // The edge already present comes back with its data 1; no new one is made.
    EXPECT_EQ(g.AddEdge(g['a'], g['b'], false)->Data, 1);
    EXPECT_THROW(g.AddEdge(g['a'], g['a']), std::invalid_argument);
    EXPECT_EQ(g.ToString(), "Graph(Vertices: 2, Edges: 1)");
}

TEST(Graph, RemovesEdgesAndVertices) {
    Letters g("a>b b>a a>c a-d d>c");
    // Three edges lead out and two lead in, as the undirected a-d counts on both sides.
    EXPECT_EQ(g.CountEdges(g['a']), std::pair(3, 2));
    EXPECT_EQ(Letters::Text(g.EnumerateIncidentEdges(g['a'])), "a>b1 b>a2 a>c3 a-d4 ");
    EXPECT_EQ(Letters::Text(g.EnumerateEdgesTo(g['a'])), "b>a2 a-d4 ");

    EXPECT_FALSE(g.RemoveEdge(g['c'], g['a']));
    EXPECT_TRUE(g.RemoveEdge(g.GetEdge(g['a'], g['c'])));
    // With false the direction is ignored, so a>b and b>a both go.
    EXPECT_TRUE(g.RemoveEdge(g['a'], g['b'], false));
    EXPECT_EQ(g.Text(), "a-d4 d>c5 ");
    EXPECT_EQ(g.CountAdjacentVertices(g['a']), 2) << "the ends of a directed edge stay adjacent";
    EXPECT_EQ(g.CountIncidentEdges(g['a']), 1);

    EXPECT_TRUE(g.RemoveIncidentEdges(g['c']));
    EXPECT_FALSE(g.RemoveIncidentEdges(g['c']));
    // One vertex in the graph is enough for true, although z is not part of it. Removing d takes
    // a-d along.
    EXPECT_TRUE(g.RemoveVertices({g['z'], g['d']}));
    EXPECT_EQ(g.Text(), "");
    EXPECT_EQ(g.VertexCount(), 3);
}

TEST(Graph, MergingPrefersTheTargetsEdges) {
    Letters g("t>a s-t s>a a>s s-b t>b");
    g.Merge(g['s'], g['t']);
    // s-t would become a loop and vanishes, and s>a3 yields to t>a1. Since t had no way from b,
    // s-b5 moves over as t-b5 and displaces t>b6.
    EXPECT_EQ(g.Text(), "t>a1 t-b5 a>t4 ");
    EXPECT_THROW(g.Merge(g['s'], g['t']), std::invalid_argument);
}

TEST(Graph, SplitsBothDirectionsThroughOneVertex) {
    const struct {
        const char *before, *after;
    } cases[] = {{"a-b", "a-m1 m-b1 "}, {"a>b b>a", "a>m1 b>m2 m>a2 m>b1 "}};
    for (const auto& [before, after] : cases) {
        Letters g(before);
        const auto edge = g.GetEdge(g['a'], g['b']);
        // The new vertex starts with the data of the edge's first end, 'a'. It is renamed to 'm'
        // so that the printed edges can be told apart.
        EXPECT_EQ(std::exchange(g.Split(edge)->Data, 'm'), 'a');
        EXPECT_EQ(g.Text(), after);
        EXPECT_THROW(g.Split(edge), std::invalid_argument);
    }
}

TEST(Graph, EdgesCompareByTheirEnds) {
    Letters g("a-b a>c");
    const Edge& both = *g.GetEdge(g['a'], g['b']);
    const Edge& oneWay = *g.GetEdge(g['a'], g['c']);
    EXPECT_TRUE(*-both == both);
    EXPECT_FALSE(*-oneWay == oneWay);
    // Unequal edges may share a hash. Ignoring direction here keeps the hash equal for an
    // undirected edge and its reverse, which do compare equal.
    EXPECT_EQ((-oneWay)->GetHashCode(), oneWay.GetHashCode());
    EXPECT_EQ((-oneWay)->WithData(0.5)->ToString(), "({c}:0 -> {a}:0 | 0.5):0");
}

TEST(Graph, SequencesRefuseToGoOnAfterAChange) {
    Letters g("a-b a-c");
    const auto neighbours = g.EnumerateAdjacentVertices(g['a']);
    const auto ofNobody = g.EnumerateEdgesFrom(g['z']);
    auto walk = neighbours.begin();
    // Changing tags does not count as a modification, so the running walk may continue to c.
    g.SetTags(1, 1);
    EXPECT_EQ(*++walk, g['c']);
    g.ClearVertices();
    EXPECT_THROW(++walk, GraphModifiedException);
    EXPECT_THROW(neighbours.begin(), GraphModifiedException);
    // Even a sequence with nothing to deliver is tied to the state of the graph in which it was
    // made.
    EXPECT_THROW(ofNobody.begin(), GraphModifiedException);
}

TEST(Graph, WalksAChainWhileTheWayIsPlain) {
    const struct {
        const char *edges, *reached;
    } cases[] = {
        {"a-b b-c c-d", "abcd"},
        {"a-b b-c c-a", "abca"},
        {"a-b b-c b-d", "ab"},
        {"a-b b>c d>b", "abc"},
        {"b>a", "a"},
        {"a>b b>c c>d d>b", "abcdb"},
    };
    for (const auto& [edges, reached] : cases) {
        Letters g(edges);
        std::string seen;
        for (const auto& step : g.Walk(g['a'], g['b'], true)) seen += step.Vertex->Data;
        EXPECT_EQ(seen, reached) << edges;
    }
}

TEST(Graph, PropagationTagsHopDistances) {
    Letters g("a-b a-c b-d c-d e>a");
    const auto tags = [&] { return std::vector{g['a']->Tag, g['b']->Tag, g['c']->Tag, g['d']->Tag, g['e']->Tag}; };
    const auto always = [](const auto&, const auto&) { return true; };

    g.Propagate(g['a'], always);
    // e>a cannot be followed from a, so e is tagged -1 for unreached. The two flags in the next
    // call let it be reached in one hop.
    EXPECT_EQ(tags(), (std::vector{0, 1, 1, 2, -1}));
    g.Propagate(g['a'], always, true, true);
    EXPECT_EQ(tags(), (std::vector{0, 1, 1, 2, 1}));
    // The filter is first called for the start, with a null edge, so it must test that before
    // reading the data. With a-b barred, b is reached through c and d in 3 hops, and e falls back
    // to -1.
    g.Propagate(g['a'], [](const auto& edge, const auto&) { return !edge || edge->Data != 1; });
    EXPECT_EQ(tags(), (std::vector{0, 3, 1, 2, -1}));
    EXPECT_THROW(g.Propagate(g['a'], [&](const auto&, const auto&) { return g.RemoveVertex(g['b']); }),
                 GraphModifiedException);
}

}  // namespace

// An explicit instantiation compiles the members of the class template even if no test calls them,
// here with the default edge type. It must stay outside the unnamed namespace, as it has to appear
// in a namespace that encloses the template.
template class Graph<GraphVertex>;

}  // namespace Tavo::ToolKit
