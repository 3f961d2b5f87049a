/*
 * Gives the elevation tests a document made through the document commands, with scripted messages,
 * plus a helper that writes layer rows into the soil table. A further helper builds a geometry
 * from the document and table and fits it to a window size. Tests set the document's shaft fields
 * and the layers before calling rebuilt.
 */
#pragma once
// A document with a chosen profile for the elevation view's tests.
#include "DocumentCommands.h"
#include "ElevationGeometry.h"
#include "GridTable.h"
#include "MessageService.h"
#include "SoilTables.h"

#include <utility>
#include <vector>

struct ElevationFixture {
    vorlan::platform::ScriptedMessageService messages;
    // The commands are built from messages, so messages must stay declared above: members are
    // constructed in declaration order.
    vorlan::model::DocumentCommands commands{messages};

    vorlan::model::TProgramData& document() { return commands.Document(); }

    // Layers as (soil type, bottom depth), top to bottom.
    void setLayers(const std::vector<std::pair<int, double>>& layers) {
        using vorlan::toolkit::SoilTables;
        auto& table = commands.Tables().D();
        table.SetRowCount(static_cast<int>(layers.size()));
        for (int row = 0; row < static_cast<int>(layers.size()); ++row) {
            table.Cells(SoilTables::kSoilTypeColumn, row).SetAsInteger(layers[row].first);
            table.Cells(SoilTables::kBottomDepthColumn, row).SetAsFloat(layers[row].second);
        }
    }

    vorlan::app::ElevationGeometry rebuilt(int width = 400, int height = 500) {
        vorlan::app::ElevationGeometry geometry;
        geometry.Rebuild(document(), commands.Tables().D());
        // Fit comes after Rebuild because the view range it sets is worked out from the extents
        // that Rebuild has just computed.
        geometry.Fit(width, height);
        return geometry;
    }
};
