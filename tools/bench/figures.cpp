#include "bench/figures.h"

namespace vidovaro::bench {

std::vector<std::string_view> MissedFigures(const Figures& figures) {
    std::vector<std::string_view> missed;
    for (const Figure& figure : figures.All()) {
        if (!figure.IsMet()) missed.push_back(figure.key);
    }
    return missed;
}

}  // namespace vidovaro::bench
