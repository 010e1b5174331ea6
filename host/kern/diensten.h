// The host's services behind /api/: stored documents, the installation
// status and the update status. The web handler only routes to them.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kern {
struct Pagina;
}

namespace diensten {

// GET/PUT/DELETE of one stored document in the data folder. Fills status,
// extra headers and the body of the answer.
void opslag(const std::string& map, const std::string& methode, const std::string& sleutel, const std::string& lichaam,
            bool lichaamKapot, int& status, std::vector<std::pair<std::string, std::string>>& koppen,
            std::string& antwoord);

// JSON answer of /api/installatie after running the method's action.
std::string installatie(kern::Pagina& p, const std::string& methode, bool wissel);

// JSON answer of /api/update; sets `status` and `fout` (plain-text message)
// for a refused request.
std::string update(kern::Pagina& p, const std::string& methode, const std::string& lichaam, bool lichaamKapot,
                   int& status, std::string& fout);

}  // namespace diensten
