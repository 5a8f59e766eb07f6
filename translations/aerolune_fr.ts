<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Main window</source>
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>Show this list</source>
        <translation>Afficher cette liste</translation>
    </message>
    <message>
        <source>Search stations</source>
        <translation>Rechercher des stations</translation>
    </message>
    <message>
        <source>Go to the next or previous control</source>
        <translation>Aller à l&apos;élément suivant ou précédent</translation>
    </message>
    <message>
        <source>Tab bar</source>
        <translation>Barre d&apos;onglets</translation>
    </message>
    <message>
        <source>Show the tab before or after</source>
        <translation>Afficher l&apos;onglet précédent ou suivant</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listes</translation>
    </message>
    <message>
        <source>Play the selected item</source>
        <translation>Lire l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>Lists and trees</source>
        <translation>Listes et arbres</translation>
    </message>
    <message>
        <source>Play the selected item, or stop what plays</source>
        <translation>Lire l&apos;élément sélectionné ou arrêter la lecture</translation>
    </message>
    <message>
        <source>Station list</source>
        <translation>Liste des stations</translation>
    </message>
    <message>
        <source>Open the station&apos;s menu</source>
        <translation>Ouvrir le menu de la station</translation>
    </message>
    <message>
        <source>Added Stations</source>
        <translation>Stations perso</translation>
    </message>
    <message>
        <source>Remove the selected station</source>
        <translation>Supprimer la station sélectionnée</translation>
    </message>
    <message>
        <source>Search box</source>
        <translation>Champ de recherche</translation>
    </message>
    <message>
        <source>Leave the search, back to the tree</source>
        <translation>Quitter la recherche, retour à l&apos;arbre</translation>
    </message>
    <message>
        <source>Status rows</source>
        <translation>Lignes d&apos;état</translation>
    </message>
    <message>
        <source>Copy the chosen row (the song when none)</source>
        <translation>Copier la ligne choisie (sinon le titre)</translation>
    </message>
    <message>
        <source>Volume slider</source>
        <translation>Réglage du volume</translation>
    </message>
    <message>
        <source>Change the volume</source>
        <translation>Changer le volume</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Écoutés récemment</translation>
    </message>
    <message>
        <source>Copy the selected titles</source>
        <translation>Copier les titres sélectionnés</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Close Aerolune when no control has the focus (your settings are saved)</source>
        <translation>Fermer Aerolune quand aucun élément n&apos;a le focus (vos réglages sont enregistrés)</translation>
    </message>
    <message>
        <source>Save the song being heard</source>
        <translation>Enregistrer le morceau en cours d’écoute</translation>
    </message>
    <message>
        <source>Record every song on or off</source>
        <translation>Activer ou désactiver l’enregistrement de chaque morceau</translation>
    </message>
    <message>
        <source>While a station plays</source>
        <translation>Pendant qu&apos;une station joue</translation>
    </message>
    <message>
        <source>Pause, and go on where it was paused</source>
        <translation>Mettre en pause et reprendre là où c&apos;était</translation>
    </message>
    <message>
        <source>Go back 10 seconds</source>
        <translation>Reculer de 10 secondes</translation>
    </message>
    <message>
        <source>Go forward 10 seconds</source>
        <translation>Avancer de 10 secondes</translation>
    </message>
    <message>
        <source>Go back 60 seconds</source>
        <translation>Reculer de 60 secondes</translation>
    </message>
    <message>
        <source>Go forward 60 seconds</source>
        <translation>Avancer de 60 secondes</translation>
    </message>
    <message>
        <source>Back to live</source>
        <translation>Revenir au direct</translation>
    </message>
</context>
<context>
    <name>MediaPlayerControl</name>
    <message>
        <source>the server did not answer in time</source>
        <translation>le serveur n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>the stream was not found on the server</source>
        <translation>le flux est introuvable sur le serveur</translation>
    </message>
    <message>
        <source>the server refused access to the stream</source>
        <translation>le serveur a refusé l&apos;accès au flux</translation>
    </message>
    <message>
        <source>the server reported an error</source>
        <translation>le serveur a signalé une erreur</translation>
    </message>
    <message>
        <source>the server could not be reached</source>
        <translation>le serveur est injoignable</translation>
    </message>
    <message>
        <source>the file was not found</source>
        <translation>le fichier est introuvable</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>impossible de lire le fichier</translation>
    </message>
    <message>
        <source>the stream is in a format the player cannot play</source>
        <translation>le flux est dans un format que le lecteur ne sait pas lire</translation>
    </message>
    <message>
        <source>no sound output could be opened</source>
        <translation>impossible d&apos;ouvrir une sortie audio</translation>
    </message>
    <message>
        <source>the address holds nothing to play</source>
        <translation>l&apos;adresse ne contient rien à lire</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>la connexion a été perdue</translation>
    </message>
    <message>
        <source>the media could not be opened</source>
        <translation>impossible d&apos;ouvrir le média</translation>
    </message>
</context>
<context>
    <name>TVMovieTrailers</name>
    <message>
        <source>the clip could not be played</source>
        <translation>impossible de lire la vidéo</translation>
    </message>
    <message>
        <source>the clip could not be loaded</source>
        <translation>impossible de charger la vidéo</translation>
    </message>
    <message>
        <source>the clip&apos;s download broke off</source>
        <translation>le téléchargement de la vidéo s&apos;est interrompu</translation>
    </message>
    <message>
        <source>loading the clip was cancelled</source>
        <translation>le chargement de la vidéo a été annulé</translation>
    </message>
</context>
<context>
    <name>aerolune::CategoryNames</name>
    <message>
        <source>Pop/Rock</source>
        <translation>Pop/Rock</translation>
    </message>
    <message>
        <source>Oldies</source>
        <translation>Oldies</translation>
    </message>
    <message>
        <source>80s</source>
        <translation>Années 80</translation>
    </message>
    <message>
        <source>Top 40</source>
        <translation>Top 40</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Rock</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Pop</translation>
    </message>
    <message>
        <source>Dance</source>
        <translation>Dance</translation>
    </message>
    <message>
        <source>Reggae</source>
        <translation>Reggae</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>Electronic</source>
        <translation>Électronique</translation>
    </message>
    <message>
        <source>Ambient</source>
        <translation>Ambient</translation>
    </message>
    <message>
        <source>Drum and Bass</source>
        <translation>Drum and Bass</translation>
    </message>
    <message>
        <source>Trance</source>
        <translation>Trance</translation>
    </message>
    <message>
        <source>Techno</source>
        <translation>Techno</translation>
    </message>
    <message>
        <source>House</source>
        <translation>House</translation>
    </message>
    <message>
        <source>Downtempo</source>
        <translation>Downtempo</translation>
    </message>
    <message>
        <source>Breakbeat</source>
        <translation>Breakbeat</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Alternatif</translation>
    </message>
    <message>
        <source>College</source>
        <translation>Radio universitaire</translation>
    </message>
    <message>
        <source>Industrial</source>
        <translation>Industriel</translation>
    </message>
    <message>
        <source>Punk</source>
        <translation>Punk</translation>
    </message>
    <message>
        <source>Hardcore</source>
        <translation>Hardcore</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Contemporary</source>
        <translation>Contemporaine</translation>
    </message>
    <message>
        <source>Opera</source>
        <translation>Opéra</translation>
    </message>
    <message>
        <source>Symphonic</source>
        <translation>Symphonique</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Western Swing</source>
        <translation>Western swing</translation>
    </message>
    <message>
        <source>Blues</source>
        <translation>Blues</translation>
    </message>
    <message>
        <source>Folk</source>
        <translation>Folk</translation>
    </message>
    <message>
        <source>Hip-Hop/Rap</source>
        <translation>Hip-hop/Rap</translation>
    </message>
    <message>
        <source>Turntablism</source>
        <translation>Turntablism</translation>
    </message>
    <message>
        <source>Jazz</source>
        <translation>Jazz</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Swing</translation>
    </message>
    <message>
        <source>Big Band</source>
        <translation>Big band</translation>
    </message>
    <message>
        <source>R&amp;B/Soul</source>
        <translation>R&amp;B/Soul</translation>
    </message>
    <message>
        <source>Funk</source>
        <translation>Funk</translation>
    </message>
    <message>
        <source>Urban</source>
        <translation>Urbain</translation>
    </message>
    <message>
        <source>RnB</source>
        <translation>RnB</translation>
    </message>
    <message>
        <source>Soul</source>
        <translation>Soul</translation>
    </message>
    <message>
        <source>Spiritual</source>
        <translation>Spirituel</translation>
    </message>
    <message>
        <source>Gospel</source>
        <translation>Gospel</translation>
    </message>
    <message>
        <source>Christian</source>
        <translation>Chrétien</translation>
    </message>
    <message>
        <source>Chill</source>
        <translation>Chill</translation>
    </message>
    <message>
        <source>Spoken</source>
        <translation>Parlé</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Débats</translation>
    </message>
    <message>
        <source>Comedy</source>
        <translation>Humour</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Musiques du monde</translation>
    </message>
    <message>
        <source>African</source>
        <translation>Africaine</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latino</translation>
    </message>
    <message>
        <source>European</source>
        <translation>Européenne</translation>
    </message>
    <message>
        <source>Middle Eastern</source>
        <translation>Moyen-Orient</translation>
    </message>
    <message>
        <source>Asian</source>
        <translation>Asiatique</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Anime</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonaise</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turque</translation>
    </message>
    <message>
        <source>Polskie</source>
        <translation>Polonaise</translation>
    </message>
    <message>
        <source>Other/Mixed</source>
        <translation>Autres/Mélange</translation>
    </message>
    <message>
        <source>Eclectic</source>
        <translation>Éclectique</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Instrumental</translation>
    </message>
    <message>
        <source>Various</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Cinéma</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Actualités</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Économie</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
    <message>
        <source>Documentary</source>
        <translation>Documentaires</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Généraliste</translation>
    </message>
    <message>
        <source>Culture</source>
        <translation>Culture</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Éducation</translation>
    </message>
    <message>
        <source>Kids</source>
        <translation>Enfants</translation>
    </message>
    <message>
        <source>Science</source>
        <translation>Sciences</translation>
    </message>
    <message>
        <source>Legislative</source>
        <translation>Parlement</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Fantasy</source>
        <translation>Fantastique</translation>
    </message>
    <message>
        <source>Sci-Fi</source>
        <translation>Science-fiction</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>Horreur</translation>
    </message>
</context>
<context>
    <name>aerolune::KeyboardShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Où</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Any other key</source>
        <translation>Toute autre touche</translation>
    </message>
</context>
<context>
    <name>aerolune::Messages</name>
    <message>
        <source>Error connection to server, Pleser check your Internet Connection [1]</source>
        <translation>Erreur de connexion au serveur, vérifiez votre connexion Internet [1]</translation>
    </message>
    <message>
        <source>Error connection to server, Pleser check your Internet Connection [2] </source>
        <translation>Erreur de connexion au serveur, vérifiez votre connexion Internet [2] </translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>An incorrect version of BASS.DLL was loaded</source>
        <translation>Une version incorrecte de BASS.DLL a été chargée</translation>
    </message>
    <message>
        <source>Can&apos;t initialize device</source>
        <translation>Impossible d&apos;initialiser le périphérique</translation>
    </message>
    <message>
        <source>(error code: %1)</source>
        <translation>(code d&apos;erreur : %1)</translation>
    </message>
</context>
<context>
    <name>aerolune::MovieTrailers</name>
    <message>
        <source>%1 Trailer (%2)</source>
        <translation>%1 – bande-annonce (%2)</translation>
    </message>
</context>
<context>
    <name>aerolune::RadioSearchBox</name>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Station directory</source>
        <translation>Annuaire des stations</translation>
    </message>
    <message>
        <source>The station directory cannot be reached; showing the last results found.</source>
        <translation>L&apos;annuaire des stations est injoignable ; affichage des derniers résultats trouvés.</translation>
    </message>
    <message>
        <source>The station directory sent a damaged reply.</source>
        <translation>L&apos;annuaire des stations a envoyé une réponse endommagée.</translation>
    </message>
</context>
<context>
    <name>aerolune::RadioUnit</name>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Added Stations</source>
        <translation>Stations perso</translation>
    </message>
    <message>
        <source> Radio Station Already In Favorites!</source>
        <translation> Cette station est déjà dans les favoris !</translation>
    </message>
</context>
<context>
    <name>aerolune::RecentlyPlayedWindow</name>
    <message>
        <source>Recently Played</source>
        <translation>Écoutés récemment</translation>
    </message>
    <message>
        <source>Copy Title	Ctrl+C</source>
        <translation>Copier le titre	Ctrl+C</translation>
    </message>
    <message>
        <source>Copy Time, Station and Title</source>
        <translation>Copier l&apos;heure, la station et le titre</translation>
    </message>
    <message>
        <source>Songs played</source>
        <translation>Titres écoutés</translation>
    </message>
    <message>
        <source>Save This Song</source>
        <translation>Enregistrer ce morceau</translation>
    </message>
    <message>
        <source>Open the Saved Song</source>
        <translation>Ouvrir le morceau enregistré</translation>
    </message>
</context>
<context>
    <name>aerolune::RollUpPanel</name>
    <message>
        <source>Roll up</source>
        <translation>Replier</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Déplier</translation>
    </message>
</context>
<context>
    <name>aerolune::SingleInstance</name>
    <message>
        <source>Aerolune is already running; the command line was handed to it.</source>
        <translation>Aerolune est déjà lancé ; la ligne de commande lui a été transmise.</translation>
    </message>
    <message>
        <source>Aerolune is already running but did not answer: %1</source>
        <translation>Aerolune est déjà lancé mais n’a pas répondu : %1</translation>
    </message>
    <message>
        <source>There is no session bus and no XDG_RUNTIME_DIR: another Aerolune of this user may be running.</source>
        <translation>Il n’y a ni bus de session ni XDG_RUNTIME_DIR : un autre Aerolune de cet utilisateur est peut-être lancé.</translation>
    </message>
    <message>
        <source>%1: only for a new start; the running Aerolune keeps its own.</source>
        <translation>%1 : seulement pour un nouveau démarrage ; l’Aerolune lancé garde les siens.</translation>
    </message>
</context>
<context>
    <name>aerolune::SleepInhibitor</name>
    <message>
        <source>Playing media</source>
        <translation>Lecture en cours</translation>
    </message>
</context>
<context>
    <name>aerolune::SongHistory</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>aerolune::StartStation</name>
    <message>
        <source>The playlist file &quot;%1&quot; could not be read: %2</source>
        <translation>Impossible de lire la liste de lecture « %1 » : %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large for a playlist.</source>
        <translation>Le fichier « %1 » est trop volumineux pour une liste de lecture.</translation>
    </message>
    <message>
        <source>No station address was found in the playlist file &quot;%1&quot;.</source>
        <translation>Aucune adresse de station trouvée dans la liste de lecture « %1 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the address of a local file.</source>
        <translation>« %1 » n&apos;est pas l&apos;adresse d&apos;un fichier local.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played: give an http, https or mms address or a playlist file.</source>
        <translation>Impossible de lire « %1 » : indiquez une adresse http, https ou mms ou une liste de lecture.</translation>
    </message>
</context>
<context>
    <name>aerolune::StatusText</name>
    <message>
        <source>connecting...</source>
        <translation>connexion...</translation>
    </message>
    <message>
        <source>playing</source>
        <translation>lecture</translation>
    </message>
    <message>
        <source>waiting..</source>
        <translation>attente..</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Media ended</source>
        <translation>Fin du média</translation>
    </message>
    <message>
        <source>Couldn&apos;t open</source>
        <translation>Ouverture impossible</translation>
    </message>
    <message>
        <source>Coudn&apos;t open</source>
        <translation>Ouverture impossible</translation>
    </message>
    <message>
        <source>Connection Timeout</source>
        <translation>Délai de connexion dépassé</translation>
    </message>
    <message>
        <source>Unsupported File Format</source>
        <translation>Format de fichier non pris en charge</translation>
    </message>
    <message>
        <source>Requested Data Is Not Available</source>
        <translation>Les données demandées ne sont pas disponibles</translation>
    </message>
    <message>
        <source>No stream address in the playlist</source>
        <translation>Aucune adresse de flux dans la liste de lecture</translation>
    </message>
    <message>
        <source>Windows Media (9 or above) is not installed</source>
        <translation>Windows Media (9 ou plus récent) n&apos;est pas installé</translation>
    </message>
    <message>
        <source>Invalid media address</source>
        <translation>Adresse du média non valide</translation>
    </message>
    <message>
        <source>The stream broke off: the server stopped sending</source>
        <translation>Le flux s&apos;est interrompu : le serveur n&apos;envoie plus rien</translation>
    </message>
    <message>
        <source>Cannot open the media: the server stopped sending</source>
        <translation>Impossible d&apos;ouvrir le média : le serveur n&apos;envoie plus rien</translation>
    </message>
    <message>
        <source>Stopped. Please choose station/track from the list above.</source>
        <translation>Arrêté. Choisissez une station ou une piste dans la liste ci-dessus.</translation>
    </message>
    <message>
        <source>buffering... %1%</source>
        <translation>mise en mémoire... %1%</translation>
    </message>
    <message>
        <source>reconnecting in %1 s...</source>
        <translation>reconnexion dans %1 s...</translation>
    </message>
    <message>
        <source>Buffering (%1%)</source>
        <translation>Mise en mémoire (%1%)</translation>
    </message>
    <message>
        <source>The stream broke off: %1</source>
        <translation>Le flux s&apos;est interrompu : %1</translation>
    </message>
    <message>
        <source>Cannot open the media: %1</source>
        <translation>Impossible d&apos;ouvrir le média : %1</translation>
    </message>
    <message>
        <source>Error: %1 - %2</source>
        <translation>Erreur : %1 - %2</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pause</translation>
    </message>
    <message>
        <source>paused too long: playing from the oldest kept moment</source>
        <translation>pause trop longue : depuis le plus ancien moment</translation>
    </message>
    <message>
        <source>live again: %1 missed</source>
        <translation>de nouveau en direct : %1 manqué</translation>
    </message>
</context>
<context>
    <name>aerolune::TAddUserStationForm</name>
    <message>
        <source>Add / Edit User Station</source>
        <translation>Ajouter / modifier une station perso</translation>
    </message>
    <message>
        <source>Required To Fill :</source>
        <translation>Champs obligatoires :</translation>
    </message>
    <message>
        <source>Stream URL :</source>
        <translation>URL du flux :</translation>
    </message>
    <message>
        <source>Station Name :</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Genre/Description :</source>
        <translation>Genre/description :</translation>
    </message>
    <message>
        <source>Not Required / Comments :</source>
        <translation>Facultatif / commentaires :</translation>
    </message>
    <message>
        <source>Station URL :</source>
        <translation>Site web :</translation>
    </message>
    <message>
        <source>Comments :</source>
        <translation>Commentaires :</translation>
    </message>
    <message>
        <source>Title Code Page :</source>
        <translation>Codage des titres :</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Cyrillic (CP1251)</source>
        <translation>Cyrillique (CP1251)</translation>
    </message>
    <message>
        <source>Western (CP1252)</source>
        <translation>Occidental (CP1252)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Update Station</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Stream URL</source>
        <translation>URL du flux</translation>
    </message>
    <message>
        <source>Station Name</source>
        <translation>Nom de la station</translation>
    </message>
    <message>
        <source>Please fill in: %1.</source>
        <translation>Veuillez remplir : %1.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the missing fields</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Do you really want to delete ?</source>
        <translation>Voulez-vous vraiment supprimer ?</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obligatoire</translation>
    </message>
    <message>
        <source>Plays MP3, AAC, Ogg Vorbis, Opus, FLAC, WMA and HLS streams
(http://, https://, mms://) and .pls, .m3u, .asx playlists</source>
        <translation>Lit les flux MP3, AAC, Ogg Vorbis, Opus, FLAC, WMA et HLS
(http://, https://, mms://) et les listes .pls, .m3u, .asx</translation>
    </message>
</context>
<context>
    <name>aerolune::TEqualizerForm</name>
    <message>
        <source>Flat</source>
        <translation>Neutre</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Graves</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Aigus</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Rock</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Égaliseur</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Préréglage :</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Equalizer band %1 Hz</source>
        <translation>Bande d&apos;égaliseur %1 Hz</translation>
    </message>
    <message>
        <source>Save as Preset...</source>
        <translation>Enregistrer comme préréglage...</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save as Preset</source>
        <translation>Enregistrer comme préréglage</translation>
    </message>
    <message>
        <source>Preset name:</source>
        <translation>Nom du préréglage :</translation>
    </message>
    <message>
        <source>This name cannot be used for a preset, or there are too many presets.</source>
        <translation>Ce nom ne peut pas être utilisé pour un préréglage, ou il y a trop de préréglages.</translation>
    </message>
</context>
<context>
    <name>aerolune::TForm1</name>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Movie Trailers</source>
        <translation>Bandes-annonces</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Add To Favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Remove From Favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Edit..</source>
        <translation>Modifier..</translation>
    </message>
    <message>
        <source>Remove..</source>
        <translation>Supprimer..</translation>
    </message>
    <message>
        <source>Search stations (Ctrl+F)</source>
        <translation>Rechercher des stations (Ctrl+F)</translation>
    </message>
    <message>
        <source>Add New Station..</source>
        <translation>Nouvelle station..</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Chaînes</translation>
    </message>
    <message>
        <source>TV player</source>
        <translation>Lecteur TV</translation>
    </message>
    <message>
        <source>Broken Movie icons? Apple QuickTime is required to view MovieTrailers</source>
        <translation>Images manquantes ? Apple QuickTime est requis pour les bandes-annonces</translation>
    </message>
    <message>
        <source>Download Here!</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Trailers</source>
        <translation>Bandes-annonces</translation>
    </message>
    <message>
        <source>Trailer player</source>
        <translation>Lecteur de bandes-annonces</translation>
    </message>
    <message>
        <source>visit official site.</source>
        <translation>visiter le site officiel.</translation>
    </message>
    <message>
        <source>Leave Your Feedback</source>
        <translation>Donner votre avis</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Play :</source>
        <translation>Lecture :</translation>
    </message>
    <message>
        <source>Stop :</source>
        <translation>Arrêt :</translation>
    </message>
    <message>
        <source>Volume :</source>
        <translation>Volume :</translation>
    </message>
    <message>
        <source>The radio catalogue could not be loaded.</source>
        <translation>Impossible de charger le catalogue des radios.</translation>
    </message>
    <message>
        <source>Station :</source>
        <translation>Station :</translation>
    </message>
    <message>
        <source>Genres / Description :</source>
        <translation>Genres / description :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Trailer :</source>
        <translation>Bande-annonce :</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Impossible d&apos;enregistrer les réglages.</translation>
    </message>
    <message>
        <source>Your favorites and stations could not be saved.</source>
        <translation>Impossible d&apos;enregistrer vos favoris et vos stations.</translation>
    </message>
    <message>
        <source>Aerolune Playing Now:</source>
        <translation>Aerolune joue en ce moment :</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Écoutés récemment</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>The song history could not be saved.</source>
        <translation>Impossible d&apos;enregistrer l&apos;historique des titres.</translation>
    </message>
    <message>
        <source>Welcome To Aerolune!</source>
        <translation>Bienvenue dans Aerolune !</translation>
    </message>
    <message>
        <source>Internet Radio, Music, TV Streams Media Player</source>
        <translation>Radio Internet, musique et flux TV dans un seul lecteur</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a status row read aloud: its name, its value</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Radio categories</source>
        <translation>Catégories de radios</translation>
    </message>
    <message>
        <source>Search stations</source>
        <translation>Rechercher des stations</translation>
    </message>
    <message>
        <source>Type a station name or genre; the results appear in the station list</source>
        <translation>Saisissez un nom de station ou un genre ; les résultats s&apos;affichent dans la liste des stations</translation>
    </message>
    <message>
        <source>Radio stations</source>
        <translation>Stations de radio</translation>
    </message>
    <message>
        <source>TV categories</source>
        <translation>Catégories TV</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>Chaînes TV</translation>
    </message>
    <message>
        <source>Trailer categories</source>
        <translation>Catégories de bandes-annonces</translation>
    </message>
    <message>
        <source>Visit the official site</source>
        <translation>Visiter le site officiel</translation>
    </message>
    <message>
        <source>Playback status</source>
        <translation>État de la lecture</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation>Volume en pourcentage</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>Status :</source>
        <comment>status row, narrow</comment>
        <translation>État :</translation>
    </message>
    <message>
        <source>Station :</source>
        <comment>status row, narrow</comment>
        <translation>Station :</translation>
    </message>
    <message>
        <source>Song :</source>
        <comment>status row, narrow</comment>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Save This Song</source>
        <translation>Enregistrer ce morceau</translation>
    </message>
    <message>
        <source>Record Every Song</source>
        <translation>Enregistrer chaque morceau</translation>
    </message>
    <message>
        <source>Recording every song</source>
        <translation>Enregistrement de chaque morceau</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Enregistrement arrêté</translation>
    </message>
    <message>
        <source>The song is saved when it ends</source>
        <translation>Le morceau sera enregistré à sa fin</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Non enregistré</translation>
    </message>
    <message>
        <source>Nothing of this song is kept.</source>
        <translation>Rien de ce morceau n’est conservé.</translation>
    </message>
    <message>
        <source>This station&apos;s songs cannot be saved as it sends them.</source>
        <translation>Les morceaux de cette station ne peuvent pas être enregistrés tels qu’elle les envoie.</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Enregistré : %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Non enregistré : %1</translation>
    </message>
    <message>
        <source>The disk is full: %1</source>
        <translation>Le disque est plein : %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written (%2).</source>
        <translation>Impossible d’écrire dans le dossier %1 (%2).</translation>
    </message>
    <message>
        <source>Position in what was kept</source>
        <translation>Position dans ce qui a été conservé</translation>
    </message>
    <message>
        <source>Drag or step back and forward in the station&apos;s last minutes</source>
        <translation>Faire glisser ou reculer et avancer dans les dernières minutes de la station</translation>
    </message>
    <message>
        <source>Behind live</source>
        <translation>Retard sur le direct</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Back to live</source>
        <translation>Revenir au direct</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>Minuterie de sommeil</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Other Time...</source>
        <translation>Autre durée...</translation>
    </message>
    <message>
        <source>Cancel Sleep Timer</source>
        <translation>Annuler la minuterie</translation>
    </message>
    <message>
        <source>Stop playing after (90s, 30m, 1h; a plain number is minutes):</source>
        <translation>Arrêter la lecture après (90s, 30m, 1h ; un nombre seul compte en minutes) :</translation>
    </message>
    <message>
        <source>This is not a time for the sleep timer: %1</source>
        <translation>Ce n&apos;est pas une durée pour la minuterie : %1</translation>
    </message>
    <message>
        <source>Sleep in %1</source>
        <translation>Arrêt dans %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Minuterie de sommeil</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Réveil</translation>
    </message>
    <message>
        <source>It is %1: %2</source>
        <translation>Il est %1 : %2</translation>
    </message>
    <message>
        <source>the alarm tone</source>
        <translation>la sonnerie du réveil</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <source>The alarm tone plays instead; the station is tried again.</source>
        <translation>La sonnerie joue à la place ; la station est réessayée.</translation>
    </message>
    <message>
        <source>Snooze Alarm (9 minutes)</source>
        <translation>Répéter le réveil (9 minutes)</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <translation>Arrêter le réveil</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>The station did not play (%1).</source>
        <translation>La station n&apos;a pas joué (%1).</translation>
    </message>
    <message>
        <source>The alarm&apos;s station is not in the catalogue or your stations.</source>
        <translation>La station du réveil n&apos;est ni dans le catalogue ni dans vos stations.</translation>
    </message>
    <message>
        <source>The station directory did not give the alarm&apos;s station (%1).</source>
        <translation>L&apos;annuaire des stations n&apos;a pas fourni la station du réveil (%1).</translation>
    </message>
    <message>
        <source>no such station</source>
        <translation>station introuvable</translation>
    </message>
    <message>
        <source>the station directory is switched off</source>
        <translation>l&apos;annuaire des stations est désactivé</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Égaliseur</translation>
    </message>
</context>
<context>
    <name>aerolune::TLeaveFeedbackForm</name>
    <message>
        <source>Message sent, Thank You For Feedback!</source>
        <translation>Message envoyé, merci pour votre avis !</translation>
    </message>
    <message>
        <source>Your message could not be sent. Please check your Internet Connection and try again.</source>
        <translation>Impossible d&apos;envoyer votre message. Vérifiez votre connexion Internet et réessayez.</translation>
    </message>
    <message>
        <source>Leave Feedback</source>
        <translation>Donner votre avis</translation>
    </message>
    <message>
        <source>Your Name :</source>
        <translation>Votre nom :</translation>
    </message>
    <message>
        <source>Your Email :</source>
        <translation>Votre e-mail :</translation>
    </message>
    <message>
        <source>Comment :</source>
        <translation>Commentaire :</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Envoyer l&apos;avis</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>Votre e-mail</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
</context>
<context>
    <name>aerolune::TLogForm</name>
    <message>
        <source>LogForm</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Start-up time in seconds</source>
        <translation>Temps de démarrage en secondes</translation>
    </message>
    <message>
        <source>Last played address</source>
        <translation>Dernière adresse lue</translation>
    </message>
</context>
<context>
    <name>aerolune::TMediaPlayerOldVersionDialogForm</name>
    <message>
        <source>Aerolune Warning Message</source>
        <translation>Avertissement Aerolune</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>To play Aerolune TV channels the video player library libmpv is needed, and it could not be loaded.
Install the Debian package libmpv2 (sudo apt install libmpv2), then start Aerolune again:</source>
        <translation>Pour regarder les chaînes TV d&apos;Aerolune, la bibliothèque vidéo libmpv est nécessaire, mais elle n&apos;a pas pu être chargée.
Installez le paquet Debian libmpv2 (sudo apt install libmpv2), puis redémarrez Aerolune :</translation>
    </message>
</context>
<context>
    <name>aerolune::TOptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Switch Radio Section</source>
        <translation>Afficher la section Radio</translation>
    </message>
    <message>
        <source>Switch TV Section</source>
        <translation>Afficher la section TV</translation>
    </message>
    <message>
        <source>Switch Movie Trailers Section</source>
        <translation>Afficher les bandes-annonces</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>Show Song Name in System Tray</source>
        <translation>Titre dans la zone de notification</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Reconnect when a station drops</source>
        <translation>Se reconnecter en cas de coupure</translation>
    </message>
    <message>
        <source>Song titles that are not UTF-8:</source>
        <translation>Titres qui ne sont pas en UTF-8 :</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Cyrillic (CP1251)</source>
        <translation>Cyrillique (CP1251)</translation>
    </message>
    <message>
        <source>Western (CP1252)</source>
        <translation>Occidental (CP1252)</translation>
    </message>
    <message>
        <source>Station Directory</source>
        <translation>Annuaire des stations</translation>
    </message>
    <message>
        <source>Search the online station directory</source>
        <translation>Chercher dans l&apos;annuaire en ligne</translation>
    </message>
    <message>
        <source>Directory address (empty: found automatically):</source>
        <translation>Adresse de l&apos;annuaire (vide : automatique) :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The directory address must be an http:// or https:// address.</source>
        <translation>L&apos;adresse de l&apos;annuaire doit commencer par http:// ou https://.</translation>
    </message>
    <message>
        <source>Option pages</source>
        <translation>Pages d&apos;options</translation>
    </message>
    <message>
        <source>Song titles that are not UTF-8</source>
        <translation>Titres qui ne sont pas en UTF-8</translation>
    </message>
    <message>
        <source>Directory address</source>
        <translation>Adresse de l&apos;annuaire</translation>
    </message>
    <message>
        <source>Empty: found automatically</source>
        <translation>Vide : trouvée automatiquement</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Aerolune %1</source>
        <translation>Aerolune %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Aerolune developers</source>
        <translation>Copyright (C) 2026 Les développeurs d&apos;Aerolune</translation>
    </message>
    <message>
        <source>License: GPL-3.0-or-later</source>
        <translation>Licence : GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>Free software: you may redistribute it and change it under the GNU General Public License, version 3 or later. There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Logiciel libre : vous pouvez le redistribuer et le modifier selon les termes de la GNU General Public License, version 3 ou ultérieure. Il n&apos;y a AUCUNE GARANTIE, dans les limites permises par la loi.</translation>
    </message>
    <message>
        <source>Folder for saved songs (empty: your music folder):</source>
        <translation>Dossier des morceaux enregistrés (vide : votre dossier Musique) :</translation>
    </message>
    <message>
        <source>Folder for saved songs</source>
        <translation>Dossier des morceaux enregistrés</translation>
    </message>
    <message>
        <source>Minutes kept for pause and rewind (0: none):</source>
        <translation>Minutes conservées pour la pause et le retour en arrière (0 : aucune) :</translation>
    </message>
    <message>
        <source>Minutes kept for pause and rewind</source>
        <translation>Minutes conservées pour la pause et le retour en arrière</translation>
    </message>
    <message>
        <source>The alarm time is not a time of day (HH:MM): %1</source>
        <translation>L&apos;heure du réveil n&apos;est pas une heure du jour (HH:MM) : %1</translation>
    </message>
    <message>
        <source>The alarm days are not weekdays 1 to 7: %1</source>
        <translation>Les jours du réveil ne sont pas des jours de 1 à 7 : %1</translation>
    </message>
    <message>
        <source>The alarm has no station.</source>
        <translation>Le réveil n&apos;a pas de station.</translation>
    </message>
    <message>
        <source>The alarm volume is not 0 to 100: %1</source>
        <translation>Le volume du réveil n&apos;est pas entre 0 et 100 : %1</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Réveil</translation>
    </message>
    <message>
        <source>Wake me with the radio</source>
        <translation>Me réveiller avec la radio</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <source>Alarm time</source>
        <translation>Heure du réveil</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Jours :</translation>
    </message>
    <message>
        <source>Station (a favorite, a station number or address):</source>
        <translation>Station (un favori, un numéro de station ou une adresse) :</translation>
    </message>
    <message>
        <source>Alarm station</source>
        <translation>Station du réveil</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume :</translation>
    </message>
    <message>
        <source>Alarm volume</source>
        <translation>Volume du réveil</translation>
    </message>
    <message>
        <source>Playing now: %1</source>
        <translation>En cours de lecture : %1</translation>
    </message>
    <message>
        <source>The alarm rings while Aerolune runs, with its window open or only in the tray. A computer that is asleep (suspended) cannot wake Aerolune: keep it awake for the alarm.</source>
        <translation>Le réveil sonne tant qu&apos;Aerolune tourne, fenêtre ouverte ou seulement dans la zone de notification. Un ordinateur en veille ne peut pas réveiller Aerolune : laissez-le éveillé pour le réveil.</translation>
    </message>
    <message>
        <source>The alarm is off: %1</source>
        <translation>Le réveil est désactivé : %1</translation>
    </message>
    <message>
        <source>Even out loudness between stations</source>
        <translation>Égaliser le volume entre les stations</translation>
    </message>
</context>
<context>
    <name>aerolune::TPlayerForm</name>
    <message>
        <source>PlayerForm</source>
        <translation>Lecteur</translation>
    </message>
</context>
<context>
    <name>aerolune::VideoModuleLoader</name>
    <message>
        <source>The TV player could not be loaded.</source>
        <translation>Impossible de charger le lecteur TV.</translation>
    </message>
    <message>
        <source>The trailer player could not be loaded.</source>
        <translation>Impossible de charger le lecteur de bandes-annonces.</translation>
    </message>
    <message>
        <source>%1 is part of the aerolune package; reinstall it (sudo apt install --reinstall aerolune).</source>
        <translation>%1 fait partie du paquet aerolune ; réinstallez-le (sudo apt install --reinstall aerolune).</translation>
    </message>
</context>
<context>
    <name>aerolune::main</name>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Impossible d&apos;écrire le fichier de réglages.</translation>
    </message>
</context>
<context>
    <name>aerolune::platform::MediaPlayerControl</name>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
</context>
</TS>
