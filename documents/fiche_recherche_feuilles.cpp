/*
 * Searches a folder's sheets for a pattern and lists the matches in a dialog. ChercherDansDossier
 * does the work without any widget: it parses the pattern, opens the sheets one by one and turns
 * each match into a line of text. The dialog's Chercher calls it, keeps the lines in resultats_
 * and fills the tree in the same order, so that a double-click can go from a tree row back to its
 * file and item number. Ouvrir must have set the folder before a search is run.
 */
#include "fiche_recherche_feuilles.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "chemins.h"
#include "dialogues.h"
#include "dossiers_feuilles.h"
#include "encodage.h"
#include "erreurs.h"
#include "fichier_feuille.h"
#include "parseur.h"
#include "recherche_feuilles.h"
#include "texte_qt.h"
#include "textes.h"
#include "valeurs.h"

std::vector<LigneRechercheFeuilles> ChercherDansDossier(const std::string& texteMotif, bool commutatif,
                                                         const std::string& dossier,
                                                         std::vector<std::string>* illisibles) {
  // The pattern is parsed before the folder is read, so a syntax error is raised at once and
  // leaves illisibles untouched.
  Alo* motif = ExpressionDeTexte(texteMotif, false);
  std::vector<LigneRechercheFeuilles> lignes;
  FichiersFeuilles f = FichiersDeFeuilles({dossier});
  // This assignment replaces what the caller's vector held; unreadable folders come first, then
  // the sheets that fail to open below.
  if (illisibles != nullptr) *illisibles = f.dossiersIllisibles;
  for (const std::string& fichier : f.fichiers) {
    FeuilleOuverte ouverte = OuvrirFeuille(fichier);
    if (ouverte.feuille == nullptr) {
      if (illisibles != nullptr) illisibles->push_back(fichier);
      // A sheet that can't be opened is noted and skipped, and the search goes on with the next
      // one.
      continue;
    }
    for (const Correspondance& c : ChercherDansFeuille(ouverte.feuille, motif, commutatif))
      lignes.push_back({fichier, c.numero, c.champ, versTexte(c.position), versTexte(c.liaisons)});
  }
  return lignes;
}

TFicheRechercheFeuilles::TFicheRechercheFeuilles(QWidget* parent) : QDialog(parent) {
  setObjectName("TFicheRechercheFeuilles");
  auto* l = new QVBoxLayout(this);
  lDossier_ = new QLabel(this);
  lDossier_->setObjectName("LDossierRecherche");
  l->addWidget(lDossier_);
  auto* ligne = new QHBoxLayout();
  motif_ = new QLineEdit(this);
  motif_->setObjectName("EMotif");
  commutatif_ = new QCheckBox(this);
  commutatif_->setObjectName("CBCommutatif");
  chercher_ = new QPushButton(this);
  chercher_->setObjectName("BtnChercher");
  chercher_->setDefault(true);
  ligne->addWidget(motif_, 1);
  ligne->addWidget(commutatif_);
  ligne->addWidget(chercher_);
  l->addLayout(ligne);
  liste_ = new QTreeWidget(this);
  liste_->setObjectName("LVCorrespondances");
  liste_->setRootIsDecorated(false);
  liste_->setColumnCount(5);
  l->addWidget(liste_, 1);
  lBilan_ = new QLabel(this);
  lBilan_->setObjectName("LBilanRecherche");
  l->addWidget(lBilan_);
  resize(760, 420);

  connect(chercher_, &QPushButton::clicked, this, [this] { Chercher(); });
  connect(motif_, &QLineEdit::returnPressed, this, [this] { Chercher(); });
  connect(liste_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
    // Row i of the tree is entry i of resultats_. An item that is not found gives -1, which
    // becomes a huge size_t and fails the range test.
    size_t i = static_cast<size_t>(liste_->indexOfTopLevelItem(item));
    if (i < resultats_.size() && ouvrirItem) ouvrirItem(resultats_[i].fichier, resultats_[i].numero);
  });
}

// Captions are read again at each opening. Lines from an earlier search stay listed until the next
// Chercher, even if the folder has changed.
void TFicheRechercheFeuilles::Ouvrir(const std::string& dossier) {
  dossier_ = dossier;
  setWindowTitle(versQString(texteDe("ChercherFeuilles")));
  lDossier_->setText(versQString(texteDe("DossierRecherche") + " : " + cheminAbrege(dossier)));
  commutatif_->setText(versQString(texteDe("CBCommutatif")));
  chercher_->setText(versQString(texteDe("BtnChercher")));
  motif_->setToolTip(versQString(texteDe("MotifRecherche")));
  motif_->setPlaceholderText(versQString(texteDe("MotifExemple")));
  QStringList entetes;
  // These five headings follow the order in which Chercher fills the columns, and their number
  // matches setColumnCount.
  for (const char* cle : {"ColFichier", "ColNumero", "ColChamp", "ColPosition", "ColLiaisons"})
    entetes << versQString(texteDe(cle));
  liste_->setHeaderLabels(entetes);
  show();
  raise();
  activateWindow();
  motif_->setFocus();
}

void TFicheRechercheFeuilles::FixerMotif(const std::string& motif) { motif_->setText(versQString(motif)); }

void TFicheRechercheFeuilles::Chercher() {
  std::string texte = depuisQString(motif_->text());
  std::vector<std::string> illisibles;
  try {
    resultats_ = ChercherDansDossier(texte, commutatif_->isChecked(), dossier_, &illisibles);
  } catch (const erreur_gene& e) {
    // On an error resultats_ has not been assigned and the tree not yet cleared, so the earlier
    // matches stay shown and still agree with each other.
    messageAttention(e.message());
    return;
  }
  liste_->clear();
  std::string prefixe = dossier_ + "/";
  for (const LigneRechercheFeuilles& r : resultats_) {
    // The folder is cut off when the path begins with it: under "D:/cours", "D:/cours/a/b.x" is
    // shown as "a/b.x". resultats_ keeps the uncut path for opening.
    std::string nom = r.fichier.rfind(prefixe, 0) == 0 ? r.fichier.substr(prefixe.size()) : r.fichier;
    auto* item = new QTreeWidgetItem(
        QStringList{versQString(nom), versQString(r.numero), versQString(r.champ), versQString(r.position),
                    versQString(r.liaisons)});
    liste_->addTopLevelItem(item);
  }
  for (int c = 0; c < liste_->columnCount(); ++c) liste_->resizeColumnToContents(c);
  std::string bilan = texteAvecLignes("BilanRecherche", std::to_string(resultats_.size()));
  // The second count covers folders as well as sheets, and is added only when something could not
  // be read.
  if (!illisibles.empty()) bilan += "  " + texteAvecLignes("FeuillesIllisibles", std::to_string(illisibles.size()));
  lBilan_->setText(versQString(bilan));
}
