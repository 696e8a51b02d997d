/*
 * Makes one node for each point, in the given order, and frees them with the chain. Points handed
 * back are copies, while a node pointer is good only as long as the chain.
 */
#include "support/point_chain.h"

#include "core/list.h"
#include "core/point_lists.h"

namespace kiv::test {

PointChain::PointChain(const std::vector<Vector3>& points) {
    for (const Vector3& p : points) {
        PointNode* node = NewNode<PointNode>();
        node->position = p;
        Append(node, head, tail);
    }
}

PointChain::~PointChain() { FreePointChain(head, tail); }

PointNode* PointChain::at(long i) const { return At(i, head, tail); }

std::vector<Vector3> PointChain::Points() const {
    std::vector<Vector3> points;
    for (const PointNode* p : Walk(head, tail)) points.push_back(p->position);
    return points;
}

}  // namespace kiv::test
