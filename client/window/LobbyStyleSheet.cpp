// The lobby's part of the style sheet: every element of the lobby that takes one of the five
// interface colours, chosen by object name under the lobby root. Put on the root, it reaches
// the rows that lists build later as well.
#include <QHash>

#include "data/options/ColorVariants.h"
#include "window/StyleSheet.h"

namespace {

using color_variants::alphaAdded;
using color_variants::darkened;
using color_variants::lightened;
using color_variants::withAlpha;

// This is a template that lobby() has to fill before Qt can use it: a name between two percent
// signs, such as %T% or %W_D30%, stands for a colour. A name without an entry in lobby()'s table
// would stay in the text and spoil its declaration. Selectors go by object name, so renaming a
// widget drops its colour without an error. Order counts too: of two equally specific rules the
// later wins, so :pressed follows :hover for #Buttons, and a button pressed under the pointer
// takes %W_D30%, not %W_L10%.
constexpr char kLobbySheet[] = R"(
/* Titles. */
#TopsInfo #PanelTitle, #TopsStreakInfo #PanelTitle, #RecentNewsTitle,
#NewsPage #NewsHeading, #Infobox #Title, #Infobox #SkillTitle, #Histories #Title,
#ClanProfile #RolesTitle, #ClanProfile #BioTitle, #ClanProfile #RoleEditorTitle, #ClanProfile #MemberManageTitle,
#RightPanel #User #Username, #Discord { color: %T%; }
#Buttons QPushButton { color: %T%; background-color: %W%; }
#Buttons QPushButton:hover { background-color: %W_L10%; }
#Buttons QPushButton:pressed { background-color: %W_D30%; }
#CharactersPage #PageLeft, #CharactersPage #PageRight { color: %T%; }
#NewsPage #Left, #NewsPage #Right, #TopsInfo #Left, #TopsInfo #Right, #TopsStreakInfo #Left, #TopsStreakInfo #Right,
#NewsPage #Left:hover, #NewsPage #Right:hover, #TopsInfo #Left:hover, #TopsInfo #Right:hover,
#TopsStreakInfo #Left:hover, #TopsStreakInfo #Right:hover,
#NewsPage #Left:disabled, #NewsPage #Right:disabled, #TopsInfo #Left:disabled, #TopsInfo #Right:disabled,
#TopsStreakInfo #Left:disabled, #TopsStreakInfo #Right:disabled { color: %T%; }
#MissionsPage #Left { color: %T%; }
#MissionsPage #Left:disabled { color: %T_D50%; }
#TopRow #Leave, #TopRow #Manage, #TopRow #Disband, #TopRow #Back { color: %T%; }
#NewsPage #Scroll QScrollBar:vertical { background: %W_D50%; border-radius: 3px; }
#NewsPage #Scroll QScrollBar::handle:vertical { background: %T_D30%; }
#NewsPage #Scroll QScrollBar::handle:vertical:hover { background: %T%; }

/* Subtitles. */
#MissionBase #MissionTitle, #Mission #MissionTitle, #Mission #GoalsHeading, #Mission #RewardsHeading,
#MissionList #LocationTitle, #ClanProfile #CreateTitle, #ClanProfile #InvitationsTitle, #ClanProfile #PendingTitle,
#RoleBase #Title, #RoleBase #BasedOn, #NewsPage #NewBase #Title,
#TopsInfo #Top, #TopsStreakInfo #Top, #TopsHighestLevelInfo #Top, #TopsHighestStreakInfo #Top { color: %S%; }
#NewsPage #NewBase #Header { color: %S_D30%; }
#TeamWindow #TeamBase #Select { color: %S%; }
#RecentNews QPushButton:hover { color: %S%; }

/* Descriptions. */
#MissionBase #RankRequirement, #MissionBase #MissionsRequirement, #MissionList #NotFound,
#Mission #RankRequirement, #Mission #MissionsRequirement, #Mission #Description, #MissionsPage #VillageName,
#MissionList QComboBox,
#CharactersPage #Label, #CharactersPage #SearchCharacter, #CharactersPage QComboBox,
#Infobox #Description, #Infobox #SkillDescription, #Infobox #ChakraText, #Infobox #Classes, #Infobox #Cooldown,
#NewsPage #BodyBase, #NewsPage #Body, #NewsCharacterBase #Description, #NewsSkillBase #Description,
#RecentNews QPushButton,
#AccountBlock QLabel, #LadderBlock QLabel, #ClanInfo QLabel, #PlayerCard #HideTeam, #TitleOptions,
#RecentMatchBase #Text, #RecentMatchBase #VS, #Histories #NotFound,
#ProfileInfo QLabel, #ClanProfile #Bio, #RoleList #MemberBase #Name, #RoleList #MemberBase #Contribution,
#RoleList #MemberBase #Joined, #CreateClan #ClanName, #CreateClan #Abbreviation, #CreateClan #Create,
#MemberManageList #MemberBase #Name, #MemberManageList #MemberBase #Remove, #RoleManageBase #RemoveRole,
#MemberManageList #MemberBase #Remove:disabled, #RoleManageBase #RemoveRole:disabled,
#RolePicker, #RoleManageBase #BaseRole, #RoleManageBase #BaseRole:hover,
#RoleManageBase QCheckBox, #RoleManageBase QCheckBox:checked, #RoleManageBase #Name, #BioField,
#InviteMemberBase #Name, #InviteMemberBase #Cancel, #InviteClanBase #Name, #InviteClanBase #Accept, #InviteClanBase #Reject,
#InviteMemberBase #Cancel:pressed, #InviteClanBase #Accept:pressed, #InviteClanBase #Reject:pressed,
#User #UserRank, #User #UserClan, #User #Level, #User #Ladderrank, #User #UserRatio, #User #CanStart,
#TopsInfo #Name, #TopsStreakInfo #Name { color: %D%; }
#TitleOptions:hover, #RolePicker:hover { color: %D%; }
#CharactersPage QComboBox QAbstractItemView { color: %D%; selection-color: %D_D30%; }
#RolePicker:disabled, #RoleManageBase #BaseRole:disabled, #RoleManageBase #Name:read-only,
#RoleManageBase QCheckBox:hover, #RoleManageBase QCheckBox:checked:hover, #RoleManageBase QCheckBox:disabled,
#InviteMemberBase #Cancel:hover, #InviteClanBase #Accept:hover, #InviteClanBase #Reject:hover { color: %D_D30%; }
#User #CanStart:hover { color: %D_D50%; }

/* Windows. */
#Top100sPanel QPushButton[checkable="true"], #CharactersPage QComboBox, #CharactersPage #ClearFilters,
#CharactersPage #SearchCharacter, #Infobox #Tags, #MissionList QComboBox, #User #Color { background-color: %W_D30%; }
#Top100sPanel QPushButton[checkable="true"]:hover, #CharactersPage #ClearFilters:hover { background-color: %W%; }
#Top100sPanel QPushButton[checkable="true"]:pressed, #Top100sPanel QPushButton[checkable="true"]:checked,
#CharactersPage #ClearFilters:pressed { background-color: %P%; }
#Infobox #CharacterInfo > #Tags { background-color: %W_D30_OPAQUE%; }
#InviteMemberBase, #InviteClanBase { background-color: %W%; }
#TeamWindow #TeamGroupsScroll, #TeamWindow #TeamBase { background-color: %W_D30%; }
#TeamWindow #AddGroup { background-color: %W_L10%; }
#TeamWindow #AddGroup:hover { background-color: %W_D50%; }
#TeamWindow #AddGroup:pressed { background-color: %W_D30%; }
#TopRow #Leave, #TopRow #Manage, #TopRow #Disband, #TopRow #Back {
  background-color: %W_D30%; border-color: %W_D30%; border-bottom-color: %W_D70%;
}
#TopRow #Leave:hover, #TopRow #Manage:hover, #TopRow #Disband:hover, #TopRow #Back:hover {
  background-color: %W%;
}
#TopRow #Leave:focus, #TopRow #Manage:focus, #TopRow #Disband:focus, #TopRow #Back:focus {
  border-color: %T%;
}
#TopRow #Leave:pressed, #TopRow #Manage:pressed, #TopRow #Disband:pressed, #TopRow #Back:pressed {
  background-color: %W_D50%;
}

/* Progress. */
#User #ProgressBar, #TopsInfo #Top1 #LevelBar { background-color: %P_SHADOW%; }
#User #ProgressBar::chunk, #TopsInfo #Top1 #LevelBar::chunk { background-color: %P%; border: 1px solid %P_BORDER%; }

/* Row stripes. */
#AccountBlock #Username, #AccountBlock #Registered, #ClanInfo #ClanName, #ClanInfo #ClanLevel,
#LadderBlock #Rank, #LadderBlock #HighestLevel, #LadderBlock #Streak, #LadderBlock #Loses, #LadderBlock #WinPercentage,
#ProfileInfo #Name, #ProfileInfo #Created, #ProfileInfo #Experience, #ProfileInfo #Wins, #ProfileInfo #Ladder,
#RoleList #MemberBase #Contribution, #MemberManageList #MemberBase #Name, #MemberManageList #MemberBase #Remove,
#RoleManageBase #Name, #RoleManageBase #XP, #RoleManageBase #Invite, #RoleManageBase #Manage { background-color: %STRIPE_A%; }
#AccountBlock #GameRank, #AccountBlock #UserGameRank, #ClanInfo #Abbreviation,
#LadderBlock #LadderRank, #LadderBlock #LevelRow, #LadderBlock #HighestStreak, #LadderBlock #Wins, #LadderBlock #XP,
#ProfileInfo #Abbreviation, #ProfileInfo #ClanLevelLine, #ProfileInfo #Losses, #ProfileInfo #WinPercentage,
#RoleList #MemberBase #Name, #RoleList #MemberBase #Joined, #MemberManageList #MemberBase #RolePicker,
#RoleManageBase #BaseRole { background-color: %STRIPE_B%; }
)";

}  // namespace

namespace StyleSheet {

// Starts from the subtitle colour: withAlpha is applied first with 0.5, then darkened with 0.75.
// lobby() puts the result into the STRIPE_A slot, so a change here recolours the rows of the
// account, clan, ladder, profile and member blocks together.
QColor stripeA(const Colors& colors) { return darkened(withAlpha(colors.subtitles, 0.5), 0.75); }

// The other stripe starts from the windows colour, not the subtitles, and is lightened, so the two
// stripes follow separate settings. In #RoleList a member's name and joined date lie on this one
// and the contribution on stripe A.
QColor stripeB(const Colors& colors) { return lightened(withAlpha(colors.windows, 0.5), 0.2); }

// Lightens first, then raises the alpha by 1.0. An alpha of 0.8 would come to 1.8, so the result
// depends on alphaAdded limiting the sum. The sheet draws it as the one-pixel border round the
// filled part of a bar.
QColor progressBorder(const Colors& colors) { return alphaAdded(lightened(colors.progress, 0.5), 1.0); }

// Derived from the same progress colour as the filled chunk, but with 0.9 taken off its alpha: a
// full 1.0 leaves about 0.1, a faint trough behind the chunk. Changing the progress colour
// therefore moves chunk, border and trough together.
QColor progressShadow(const Colors& colors) { return alphaAdded(colors.progress, -0.9); }

// Returns only text and changes no widget, so after a change of colours the caller must call it
// again and put the new sheet on the lobby root.
QString lobby(const Colors& c) {
  // Built anew at each call because the values come from c; a static table would keep the first
  // colours. The keys are the slot names without their percent signs and must match the sheet
  // letter for letter, as the replacement is case-sensitive. Keys must also be unique, since a
  // repeated one leaves a single colour for both uses. W_D30_OPAQUE exists beside W_D30 for the
  // tags inside #CharacterInfo: their selector names three objects against two in #Infobox #Tags,
  // so it wins wherever it stands.
  const QHash<QString, QColor> variants = {
      {QStringLiteral("T"), c.titles},
      {QStringLiteral("T_D30"), darkened(c.titles, 0.3)},
      {QStringLiteral("T_D50"), darkened(c.titles, 0.5)},
      {QStringLiteral("S"), c.subtitles},
      {QStringLiteral("S_D30"), darkened(c.subtitles, 0.3)},
      {QStringLiteral("D"), c.descriptions},
      {QStringLiteral("D_D30"), darkened(c.descriptions, 0.3)},
      {QStringLiteral("D_D50"), darkened(c.descriptions, 0.5)},
      {QStringLiteral("W"), c.windows},
      {QStringLiteral("W_L10"), lightened(c.windows, 0.1)},
      {QStringLiteral("W_D30"), darkened(c.windows, 0.3)},
      {QStringLiteral("W_D30_OPAQUE"), withAlpha(darkened(c.windows, 0.3), 1.0)},
      {QStringLiteral("W_D50"), darkened(c.windows, 0.5)},
      {QStringLiteral("W_D70"), darkened(c.windows, 0.7)},
      {QStringLiteral("P"), c.progress},
      {QStringLiteral("P_BORDER"), progressBorder(c)},
      {QStringLiteral("P_SHADOW"), progressShadow(c)},
      {QStringLiteral("STRIPE_A"), stripeA(c)},
      {QStringLiteral("STRIPE_B"), stripeB(c)},
  };
  // A fresh copy for each call, because replace() edits in place and the template must serve the
  // next set of colours. fromLatin1 means the sheet has to stay within Latin-1 characters.
  QString sheet = QString::fromLatin1(kLobbySheet);
  for (auto slot = variants.cbegin(); slot != variants.cend(); ++slot) {
    // QHash gives its entries in no fixed order, so no replacement may depend on another. The
    // percent signs on both sides see to that: the search for %W% does not match inside %W_D30%,
    // whichever comes first. With the bare key W, the longer names would be damaged. One call
    // replaces every occurrence of a slot, and a key that the sheet does not use changes nothing.
    // The colour text put in must not itself contain a slot, or a later turn could replace part of
    // it.
    sheet.replace(QLatin1Char('%') + slot.key() + QLatin1Char('%'), rgba(slot.value()));
  }
  return sheet;
}

}  // namespace StyleSheet
