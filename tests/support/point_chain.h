#pragma once
// A private chain of point records, freed with the test.

#include <initializer_list>
#include <vector>

#include "core/list.h"
#include "core/model_records.h"
#include "core/vectors.h"

namespace kiv::test {

class PointChain : public ListEnds<PointNode> {
public:
    PointChain() = default;
    PointChain(std::initializer_list<Vector3> points) : PointChain(std::vector<Vector3>(points)) {}
    explicit PointChain(const std::vector<Vector3>& points);
    ~PointChain();
    PointChain(const PointChain&) = delete;
    PointChain& operator=(const PointChain&) = delete;

    PointNode* at(long i) const;  // from 1
    std::vector<Vector3> Points() const;
};

}  // namespace kiv::test
