// Turns library entries into records, asking the user what an entry leaves open. Nothing here changes the project, so
// a command asks first and inserts afterwards, and the lists behind an open dialog never show half an input.
#pragma once

#include "platform/commands/input_events.h"
#include "platform/libraries/resource_manager.h"
#include "platform/model/node.h"

class InputQuestions {
public:
    InputQuestions(InputEvents events, const VrQdProjectLib::IBillProject* project) : events_(events), project_(project)
    {}

    // The record for the entry, followed by its increment quota when the user wants that. None for a bill.
    VrQdProjectLib::NodeArray NewRecords(const CommonResManager::LibraryEntry& entry) const;
    // The record alone: a quota with its main materials and coefficients, a concrete of the type chosen.
    std::unique_ptr<VrQdProjectLib::IWastNode> NewRecord(const CommonResManager::LibraryEntry& entry) const;

    // Offers the quota's unpriced lines that none of its sub-records prices yet. Answers a main material for each
    // line that was confirmed with a consumption other than 0.
    VrQdProjectLib::NodeArray AskUnpricedMaterials(const VrQdProjectLib::IWastRatNode& ration) const;
    // The same whatever the option says, and whether there is any such line.
    VrQdProjectLib::NodeArray OfferUnpricedMaterials(const VrQdProjectLib::IWastRatNode& ration) const;
    static bool LacksUnpricedMaterials(const VrQdProjectLib::IWastRatNode& ration);
    // Lets the user tick the adjustment items of a quota that is not in the project yet; cancelling ticks none.
    void AskCoefficients(VrQdProjectLib::IWastRatNode& ration) const;

private:
    void AskConcreteType(VrQdProjectLib::IWastNode& material) const;
    CommonResManager::LibraryEntry AskIncrementRation(const CommonResManager::LibraryEntry& base) const;

    InputEvents events_;
    const VrQdProjectLib::IBillProject* project_;
};
