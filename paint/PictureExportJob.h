#pragma once

// The finished picture of a drawing as a PNG file (PictureExport), run as an export job: its
// progress counts strokes drawn.

#include "Bundle.h"
#include "DrawingSnapshot.h"
#include "ExportJob.h"
#include "PictureExport.h"

#include <filesystem>

class PictureExportJob : public ExportJob {
public:
    PictureExportJob(DrawingSnapshot drawing, std::filesystem::path target,
                     PictureExport::Options options, Bundle bundle);

    Outcome run(const Progress& progress, const std::atomic<bool>& cancelled) override;

private:
    DrawingSnapshot drawing_;
    std::filesystem::path target_;
    PictureExport::Options options_;
    Bundle bundle_;
};
