#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/math/scalar.h"

namespace Tavo::ToolKit {

template <class TVertex, class TData = void>
class GraphEdge;

namespace GraphDetail {

template <class TData>
std::string DataText([[maybe_unused]] const TData& data) {
    if constexpr (fmt::is_formattable<TData>::value) {
        return fmt::format("{}", data);
    } else {
        return "?";
    }
}

}  // namespace GraphDetail

/// The base of every vertex. Vertices live in shared pointers, and two are the same only when they are one object.
class GraphVertex : public std::enable_shared_from_this<GraphVertex> {
public:
    virtual ~GraphVertex() = default;

    virtual std::string ToString() const { return fmt::format("{{}}:{}", Tag); }

    /// Takes over the payload of another vertex.
    virtual void CopyData(const GraphVertex& /*other*/) {}

    /// A new undirected edge to the vertex, with the data if any is given; it is in no graph yet.
    template <class TVertex, class... TData>
    std::shared_ptr<GraphEdge<TVertex, TData...>> Link(std::shared_ptr<TVertex> vertex, TData... data) {
        return std::make_shared<GraphEdge<TVertex, TData...>>(As<TVertex>(), std::move(vertex), false,
                                                              std::move(data)...);
    }

    /// The same, directed.
    template <class TVertex, class... TData>
    std::shared_ptr<GraphEdge<TVertex, TData...>> To(std::shared_ptr<TVertex> vertex, TData... data) {
        return std::make_shared<GraphEdge<TVertex, TData...>>(As<TVertex>(), std::move(vertex), true,
                                                              std::move(data)...);
    }

    /// The caller's mark, and the hop distance after a propagation.
    int Tag = 0;

private:
    template <class TVertex>
    std::shared_ptr<TVertex> As() {
        return {shared_from_this(), &dynamic_cast<TVertex&>(*this)};
    }
};

/// A vertex that carries a payload.
template <class TData>
class GraphDataVertex : public GraphVertex {
public:
    GraphDataVertex() = default;
    explicit GraphDataVertex(TData data) : Data(std::move(data)) {}

    GraphDataVertex& SetData(TData data) {
        Data = std::move(data);
        return *this;
    }

    std::string ToString() const override { return fmt::format("{{{}}}:{}", GraphDetail::DataText(Data), Tag); }

    void CopyData(const GraphVertex& other) override {
        if (const auto* source = dynamic_cast<const GraphDataVertex*>(&other)) Data = source->Data;
    }

    TData Data{};
};

/// An edge between two different vertices; a directed one leads from `Vertex1` to `Vertex2`.
template <class TVertex>
class GraphEdge<TVertex, void> {
public:
    using VertexPtr = std::shared_ptr<TVertex>;

    GraphEdge(VertexPtr vertex1, VertexPtr vertex2, bool isDirected)
        : Vertex1(std::move(vertex1)), Vertex2(std::move(vertex2)), isDirected(isDirected) {
        if (!Vertex1) throw std::invalid_argument("vertex1 cannot be null");
        if (!Vertex2) throw std::invalid_argument("vertex2 cannot be null");
        if (Vertex1 == Vertex2) throw std::invalid_argument("vertex1 cannot be the same as vertex2");
    }
    virtual ~GraphEdge() = default;

    bool IsDirected() const { return isDirected; }
    bool IsFrom(const VertexPtr& vertex) const { return vertex == Vertex1 || (!isDirected && vertex == Vertex2); }
    bool IsTo(const VertexPtr& vertex) const { return vertex == Vertex2 || (!isDirected && vertex == Vertex1); }

    /// Null for a vertex that is neither end.
    VertexPtr GetOpposite(const VertexPtr& vertex) const {
        return vertex == Vertex1 ? Vertex2 : vertex == Vertex2 ? Vertex1 : nullptr;
    }
    VertexPtr operator[](const VertexPtr& vertex) const { return GetOpposite(vertex); }

    /// A new edge that runs the other way.
    std::shared_ptr<GraphEdge> operator-() const { return Tagged<GraphEdge>(Vertex2, Vertex1, isDirected); }

    template <class TData>
    std::shared_ptr<GraphEdge<TVertex, TData>> WithData(TData data) const {
        return Tagged<GraphEdge<TVertex, TData>>(Vertex1, Vertex2, isDirected, std::move(data));
    }

    /// Looks at the ends alone, whose order matters only when both edges are directed.
    bool operator==(const GraphEdge& other) const {
        if (Vertex1 == other.Vertex1 && Vertex2 == other.Vertex2) return true;
        return !(isDirected && other.isDirected) && Vertex1 == other.Vertex2 && Vertex2 == other.Vertex1;
    }

    /// The same for either order of the vertices.
    static int CalculateHashCode(const VertexPtr& vertex1, const VertexPtr& vertex2) {
        const std::hash<VertexPtr> hash;
        const auto [low, high] = std::minmax({static_cast<int>(hash(vertex1)), static_cast<int>(hash(vertex2))});
        return high ^ WrappingMultiply(low, 33);
    }

    int GetHashCode() const { return CalculateHashCode(Vertex1, Vertex2) & 0x7FFFFFFF; }

    virtual std::string ToString() const { return fmt::format("({}):{}", EndsText(), Tag); }

    /// Takes over the payload of another edge.
    virtual void CopyData(const GraphEdge& /*other*/) {}

    const VertexPtr Vertex1;
    const VertexPtr Vertex2;

    /// The caller's mark; after a propagation, the distance of the vertex that the edge was crossed from.
    int Tag = 0;

protected:
    template <class TEdge, class... Arguments>
    std::shared_ptr<TEdge> Tagged(Arguments... arguments) const {
        auto edge = std::make_shared<TEdge>(std::move(arguments)...);
        edge->Tag = Tag;
        return edge;
    }

    std::string EndsText() const { return Vertex1->ToString() + (isDirected ? " -> " : " -- ") + Vertex2->ToString(); }

private:
    bool isDirected;
};

/// An edge that carries a payload.
template <class TVertex, class TData>
class GraphEdge : public GraphEdge<TVertex> {
public:
    GraphEdge(std::shared_ptr<TVertex> vertex1, std::shared_ptr<TVertex> vertex2, bool isDirected, TData data = {})
        : GraphEdge<TVertex>(std::move(vertex1), std::move(vertex2), isDirected), Data(std::move(data)) {}

    GraphEdge& SetData(TData data) {
        Data = std::move(data);
        return *this;
    }

    std::shared_ptr<GraphEdge> operator-() const {
        return this->template Tagged<GraphEdge>(this->Vertex2, this->Vertex1, this->IsDirected(), Data);
    }

    std::string ToString() const override {
        return fmt::format("({} | {}):{}", this->EndsText(), GraphDetail::DataText(Data), this->Tag);
    }

    void CopyData(const GraphEdge<TVertex>& other) override {
        if (const auto* source = dynamic_cast<const GraphEdge*>(&other)) Data = source->Data;
    }

    TData Data;
};

}  // namespace Tavo::ToolKit

template <class TVertex, class TData>
struct std::hash<Tavo::ToolKit::GraphEdge<TVertex, TData>> {
    std::size_t operator()(const Tavo::ToolKit::GraphEdge<TVertex, TData>& edge) const { return edge.GetHashCode(); }
};
