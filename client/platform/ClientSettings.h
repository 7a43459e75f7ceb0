#pragma once
// The client's settings: a settings file in the user's configuration directory
// ("triad/triad.conf"), overridden by the command line. Defaults point at the server that
// scripts/play starts. Missing keys are written back with their defaults so an operator
// finds every setting in the file.
#include <QString>
#include <QStringList>

struct CacheWords {
  // Fixed words from which the encrypted files' passwords (and the stored records' file
  // names) are built; one per record kind and per stored record.
  QString character, skill, rank, title, tag, klass, manualItem, renderBackground, mission;
  QString options, remember, groupTeams;
};

struct ClientSettings {
  QString baseUrl;             // ends in "/"
  QString version;             // exactly five characters
  int requestTimeoutSeconds;   // every transfer
  int recordFetchAttempts;     // fetches of a record that keeps failing its digest
  QString forumUrl;            // the message boards, opened by the frame's Forum button
  QString discordUrl;          // the community chat invite, opened by the frame's Discord button
  QString lobbyDiscordUrl;     // the lobby's own chat invite, opened by the lobby's Discord button
  QString resetProofText;      // four characters the account reset's digest starts from; the server's own
  CacheWords cacheWords;
  QString teamFileWord;        // exported team groups' password word, the same on every installation
  // What the server takes of an uploaded picture: file bytes, and width × height.
  int maxPictureBytes;
  int maxPicturePixels;

  static ClientSettings defaults();
  // Reads the settings file (creating missing keys) and applies "--base-url URL" and
  // "--settings FILE" (another settings file) from the arguments.
  static ClientSettings load(const QStringList& arguments);
};
