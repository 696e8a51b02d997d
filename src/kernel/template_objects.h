#pragma once
// An object made from a built-in template whose points become given vertices,
// appended to the protocol under its own header and stored as an object text.

#include <cstdint>
#include <string>

#include "core/model_records.h"
#include "core/outcome.h"
#include "core/vectors.h"

namespace kiv {

struct TemplateObject {
    std::string objectFile;  // the object text's name; empty: a new temporary name
    std::string templateName;
    std::string colour;
    Vector3 innerPoint;
    int32_t group = 0;
    int32_t lineWidth = 1;
    Tell tell;  // what goes wrong on the way: a face plane, the object text
};

// The new object is the object list's last. BadOperands for a name that is no
// template or a vertex list of another length (nothing is left), without a
// text; the builder's failure, with its text, when it made nothing. The
// vertices stay the caller's.
Status AddTemplateObject(const TemplateObject& request, PointNode* head, PointNode* tail);

}  // namespace kiv
