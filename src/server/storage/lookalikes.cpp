/*
 * Fills in missing compared forms, first for identities and then for display names. Each pass goes
 * through the rows from the oldest player on and updates them singly, so a form goes to the first
 * that claims it. A row that loses stays null and is tried again on the next run.
 */
#include "server/storage/lookalikes.h"

#include <string>

#include "server/storage/players.h"
#include "server/support/lookalike.h"

namespace tarnwick::server {
namespace {

void FillFoldedSubjects(Sql& sql) {
  for (const auto& [provider, subject] : sql.Rows<std::string, std::string>(
           "SELECT i.provider, i.subject FROM identities i JOIN players p ON p.id = i.player_id "
           "WHERE i.folded IS NULL ORDER BY p.created_at, i.subject")) {
    const std::string folded = ComparedSubject({provider, subject});
    // The check sees the updates of earlier rounds: of two subjects with one form, the second
    // finds it taken. Forms clash only within one provider.
    sql.Execute(
        "UPDATE identities SET folded = :folded WHERE provider = :p AND subject = :s AND NOT "
        "EXISTS (SELECT 1 FROM identities WHERE provider = :p2 AND folded = :folded2)",
        folded, provider, subject, provider, folded);
  }
}

void FillNameSkeletons(Sql& sql) {
  for (const auto& [folded, name] : sql.Rows<std::string, std::string>(
           "SELECT d.folded, d.name FROM display_names d JOIN players p ON p.id = d.player_id "
           "WHERE d.skeleton IS NULL ORDER BY p.created_at, d.folded")) {
    const std::string skeleton = NameSkeleton(name);
    // Unlike a subject's form, a skeleton is held once across the whole table.
    sql.Execute(
        "UPDATE display_names SET skeleton = :skeleton WHERE folded = :folded AND NOT EXISTS "
        "(SELECT 1 FROM display_names WHERE skeleton = :skeleton2)",
        skeleton, folded, skeleton);
  }
}

}  // namespace

void FillComparedForms(Sql& sql) {
  FillFoldedSubjects(sql);
  FillNameSkeletons(sql);
}

}  // namespace tarnwick::server
