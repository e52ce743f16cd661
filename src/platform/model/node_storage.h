// Any node, with all that it holds, as an xmdx element: for templates, typical bills and the project file.
#pragma once

#include "platform/model/node.h"

namespace VrQdProjectLib {

// How much of the item layers is written.
enum class LayerContents { All, None, AboveLowest };

// Adds the node's fields and children to the element, whose name stays. Without identity the ids are left out.
void WriteNode(trelvo::access::IXmdxElementWriter& element, const IBillNode& node, bool withIdentity,
               LayerContents contents = LayerContents::All);
// The name that the node's element has in a list, such as "Bill".
std::string_view ElementNameOf(const IBillNode& node);

// Both throw trelvo::Exception for a value or a record that does not belong where it stands; attributes and parts that
// they do not know are passed over. ReadNode takes the class from the element's name.
std::unique_ptr<IBillNode> ReadNode(const trelvo::access::IXmdxElementReader& element, bool withIdentity);
// Into a node that is new and stands in no list.
void ReadNodeInto(const trelvo::access::IXmdxElementReader& element, IBillNode& node, bool withIdentity);

} // namespace VrQdProjectLib
