<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ChatWindow</name>
    <message>
        <source>&amp;Send</source>
        <translation>En&amp;voyer</translation>
    </message>
    <message>
        <source>%1 - Conversation</source>
        <translation>%1 - Conversation</translation>
    </message>
    <message>
        <source>New messages ↓</source>
        <translation>Nouveaux messages ↓</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Save Conversation As...</source>
        <translation>Enregistrer la conversation &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Sélectionner &amp;tout</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Actions</translation>
    </message>
    <message>
        <source>Send a &amp;Nudge</source>
        <translation>Envoyer un &amp;Wizz</translation>
    </message>
    <message>
        <source>Insert an &amp;Emoticon...</source>
        <translation>Insérer une &amp;émoticône...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>Toujours au premier &amp;plan</translation>
    </message>
    <message>
        <source>Show &amp;Earlier Messages</source>
        <translation>Afficher les messages &amp;antérieurs</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>Emoticons</source>
        <translation>Émoticônes</translation>
    </message>
    <message>
        <source>Send a nudge</source>
        <translation>Envoyer un Wizz</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to send messages here.</source>
        <translation>Vous n’avez pas le droit d’envoyer des messages ici.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln subscriber(s)</source>
        <translation>
            <numerusform>%Ln abonné</numerusform>
            <numerusform>%Ln abonnés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln member(s)</source>
        <translation>
            <numerusform>%Ln membre</numerusform>
            <numerusform>%Ln membres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln online</source>
        <translation>
            <numerusform>%Ln en ligne</numerusform>
            <numerusform>%Ln en ligne</numerusform>
        </translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>bot</source>
        <translation>bot</translation>
    </message>
    <message>
        <source>online</source>
        <translation>en ligne</translation>
    </message>
    <message>
        <source>last seen recently</source>
        <translation>vu récemment</translation>
    </message>
    <message>
        <source>last seen within a week</source>
        <translation>vu cette semaine</translation>
    </message>
    <message>
        <source>last seen within a month</source>
        <translation>vu ce mois-ci</translation>
    </message>
    <message>
        <source>last seen a long time ago</source>
        <translation>vu il y a longtemps</translation>
    </message>
    <message>
        <source>last seen just now</source>
        <translation>vu à l’instant</translation>
    </message>
    <message numerus="yes">
        <source>last seen %n minute(s) ago</source>
        <translation>
            <numerusform>vu il y a %n minute</numerusform>
            <numerusform>vu il y a %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>last seen %n hour(s) ago</source>
        <translation>
            <numerusform>vu il y a %n heure</numerusform>
            <numerusform>vu il y a %n heures</numerusform>
        </translation>
    </message>
    <message>
        <source>last seen yesterday at %1</source>
        <translation>vu hier à %1</translation>
    </message>
    <message>
        <source>last seen on %1</source>
        <translation>vu le %1</translation>
    </message>
    <message>
        <source>%1 is typing a message.</source>
        <translation>%1 écrit un message.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>Le message n’a pas pu être envoyé&#xa0;: %1</translation>
    </message>
    <message>
        <source>You can&apos;t send nudges so often.</source>
        <translation>Vous ne pouvez pas envoyer de Wizz aussi souvent.</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>Supprimer le message</translation>
    </message>
    <message>
        <source>This message can no longer be deleted.</source>
        <translation>Ce message ne peut plus être supprimé.</translation>
    </message>
    <message>
        <source>Delete this message?</source>
        <translation>Supprimer ce message&#xa0;?</translation>
    </message>
    <message>
        <source>Also delete for everyone</source>
        <translation>Supprimer aussi pour tout le monde</translation>
    </message>
    <message>
        <source>Also delete for %1</source>
        <translation>Supprimer aussi pour %1</translation>
    </message>
    <message>
        <source>It will be deleted for everyone.</source>
        <translation>Il sera supprimé pour tout le monde.</translation>
    </message>
    <message>
        <source>It will only be deleted for you.</source>
        <translation>Il sera supprimé pour vous uniquement.</translation>
    </message>
    <message>
        <source>Conversation with %1</source>
        <translation>Conversation avec %1</translation>
    </message>
    <message>
        <source>Save Conversation</source>
        <translation>Enregistrer la conversation</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>The conversation could not be saved.</source>
        <translation>La conversation n’a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>You have sent a nudge.</source>
        <translation>Vous avez envoyé un Wizz.</translation>
    </message>
    <message>
        <source>%1 has sent you a nudge.</source>
        <translation>%1 vous a envoyé un Wizz.</translation>
    </message>
    <message>
        <source>(edited)</source>
        <translation>(modifié)</translation>
    </message>
    <message>
        <source>Last message received at %1 on %2.</source>
        <translation>Dernier message reçu à %1 le %2.</translation>
    </message>
    <message>
        <source>Loading earlier messages...</source>
        <translation>Chargement des messages antérieurs...</translation>
    </message>
    <message>
        <source>%1 says:</source>
        <translation>%1 dit&#xa0;:</translation>
    </message>
    <message>
        <source>This file is not a video, so it was not opened.</source>
        <translation>Ce fichier n’est pas une vidéo, il n’a donc pas été ouvert.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Téléchargement...</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>Not Online</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>No unread messages</source>
        <translation>Aucun message non lu</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message</source>
        <translation>Envoyer un &amp;message instantané</translation>
    </message>
    <message>
        <source>&amp;Leave channel</source>
        <translation>&amp;Quitter la chaîne</translation>
    </message>
    <message>
        <source>&amp;Leave group</source>
        <translation>&amp;Quitter le groupe</translation>
    </message>
    <message>
        <source>&amp;Delete conversation</source>
        <translation>&amp;Supprimer la conversation</translation>
    </message>
    <message>
        <source>&amp;Unblock</source>
        <translation>&amp;Débloquer</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>&amp;Bloquer</translation>
    </message>
    <message>
        <source>&amp;Delete contact</source>
        <translation>&amp;Supprimer le contact</translation>
    </message>
    <message>
        <source>Delete conversation</source>
        <translation>Supprimer la conversation</translation>
    </message>
    <message>
        <source>Delete the conversation with %1?
Its messages will be deleted for you on all your devices.</source>
        <translation>Supprimer la conversation avec %1&#xa0;?
Ses messages seront supprimés pour vous sur tous vos appareils.</translation>
    </message>
    <message>
        <source>Leave channel</source>
        <translation>Quitter la chaîne</translation>
    </message>
    <message>
        <source>Leave the channel %1?</source>
        <translation>Quitter la chaîne %1&#xa0;?</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>Quitter le groupe</translation>
    </message>
    <message>
        <source>Leave the group %1?</source>
        <translation>Quitter le groupe %1&#xa0;?</translation>
    </message>
    <message>
        <source>%1 (Online)</source>
        <translation>%1 (en ligne)</translation>
    </message>
    <message>
        <source>Send an Instant Message</source>
        <translation>Envoyer un message instantané</translation>
    </message>
    <message>
        <source>Choose the contact:</source>
        <translation>Choisissez le contact&#xa0;:</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloqué</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 message non lu</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>%1 messages non lus</translation>
    </message>
    <message>
        <source>Loading contacts...</source>
        <translation>Chargement des contacts...</translation>
    </message>
    <message>
        <source>You have no contacts or conversations yet.

Add a contact with Add a Contact... in the Contacts menu, or write to someone from Telegram.</source>
        <translation>Vous n’avez encore aucun contact ni aucune conversation.

Ajoutez un contact avec Ajouter un contact... dans le menu Contacts, ou écrivez à quelqu’un depuis Telegram.</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Signing In...</source>
        <translation>Connexion en cours...</translation>
    </message>
    <message>
        <source>Signing Out...</source>
        <translation>Déconnexion en cours...</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Enter your phone number to start chatting</source>
        <translation>Saisissez votre numéro de téléphone pour commencer à discuter</translation>
    </message>
    <message>
        <source>Phone number, e.g. +34 600 123 456</source>
        <translation>Numéro de téléphone, p. ex. +33 6 12 34 56 78</translation>
    </message>
    <message>
        <source>Sign in &amp;as:</source>
        <translation>Se connecter &amp;en tant que&#xa0;:</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Apparaître hors ligne</translation>
    </message>
    <message>
        <source>&amp;Remember me</source>
        <translation>Se &amp;souvenir de moi</translation>
    </message>
    <message>
        <source>Sign me in a&amp;utomatically</source>
        <translation>Me connecter &amp;automatiquement</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>Se &amp;connecter</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>Se connecter avec un code QR</translation>
    </message>
    <message>
        <source>Quillor website</source>
        <translation>Site web de Quillor</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Your name could not be changed:
%1</source>
        <translation>Votre nom n’a pas pu être modifié&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Add a Contact</source>
        <translation>Ajouter un contact</translation>
    </message>
    <message>
        <source>Enter the phone number of the person you want to add, with the country code (for example +34 600 123 456).</source>
        <translation>Saisissez le numéro de téléphone de la personne à ajouter, avec l’indicatif du pays (par exemple +33 6 12 34 56 78).</translation>
    </message>
    <message>
        <source>&amp;Phone number:</source>
        <translation>Numéro de &amp;téléphone&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;First name:</source>
        <translation>&amp;Prénom&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Last name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Change My Name</source>
        <translation>Changer mon nom</translation>
    </message>
    <message>
        <source>This is the name your Telegram contacts see.</source>
        <translation>C’est le nom que voient vos contacts Telegram.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor is an instant-messaging client connected to the Telegram network.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 the Quillor developers. All rights reserved.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor est un client de messagerie instantanée relié au réseau Telegram.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 les développeurs de Quillor. Tous droits réservés.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Quillor</source>
        <translation>À propos de Quillor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Sign In...</source>
        <translation>Se &amp;connecter...</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>Se &amp;déconnecter</translation>
    </message>
    <message>
        <source>&amp;My Status</source>
        <translation>&amp;Mon statut</translation>
    </message>
    <message>
        <source>&amp;Online</source>
        <translation>&amp;En ligne</translation>
    </message>
    <message>
        <source>&amp;Appear Offline</source>
        <translation>&amp;Apparaître hors ligne</translation>
    </message>
    <message>
        <source>Change My &amp;Name...</source>
        <translation>Changer mon &amp;nom...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>&amp;Contacts</translation>
    </message>
    <message>
        <source>&amp;Add a Contact...</source>
        <translation>&amp;Ajouter un contact...</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message...</source>
        <translation>Envoyer un &amp;message instantané...</translation>
    </message>
    <message>
        <source>Show A&amp;rchived Chats</source>
        <translation>Afficher les discussions a&amp;rchivées</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>Toujours au premier &amp;plan</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Quillor &amp;Website</source>
        <translation>Site &amp;web de Quillor</translation>
    </message>
    <message>
        <source>&amp;About Quillor</source>
        <translation>À &amp;propos de Quillor</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>À propos de &amp;Qt</translation>
    </message>
    <message>
        <source>Show archived chats</source>
        <translation>Afficher les discussions archivées</translation>
    </message>
    <message>
        <source>Do you want to protect the archived chats with a password? It will be asked every time you want to show them.</source>
        <translation>Voulez-vous protéger les discussions archivées par un mot de passe&#xa0;? Il sera demandé chaque fois que vous voudrez les afficher.</translation>
    </message>
    <message>
        <source>&amp;Set a Password...</source>
        <translation>&amp;Définir un mot de passe...</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Pas maintenant</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation>&amp;Ne plus demander</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Sélectionner &amp;tout</translation>
    </message>
    <message>
        <source>&amp;Delete Message...</source>
        <translation>&amp;Supprimer le message...</translation>
    </message>
</context>
<context>
    <name>MyStatus</name>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Apparaître hors ligne</translation>
    </message>
    <message>
        <source>My Status:</source>
        <translation>Mon statut&#xa0;:</translation>
    </message>
    <message>
        <source>Change My Name...</source>
        <translation>Changer mon nom...</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>%1
has just signed in.</source>
        <translation>%1
vient de se connecter.</translation>
    </message>
    <message>
        <source>%1 says:
%2</source>
        <translation>%1 dit&#xa0;:
%2</translation>
    </message>
    <message>
        <source>%1
has sent you a nudge.</source>
        <translation>%1
vous a envoyé un Wizz.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Thèmes</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>&amp;Start Quillor when I log in to the desktop</source>
        <translation>&amp;Démarrer Quillor à l’ouverture de ma session</translation>
    </message>
    <message>
        <source>Pop-up alerts</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Show &amp;pop-up alerts when contacts sign in or send a message</source>
        <translation>Afficher une &amp;notification quand un contact se connecte ou envoie un message</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>&amp;Jouer des sons</translation>
    </message>
    <message>
        <source>Play a sound when a contact sig&amp;ns in</source>
        <translation>Jouer un son quand un contact se &amp;connecte</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Show me as &quot;&amp;Away&quot; after</source>
        <translation>M’afficher comme «&#xa0;&amp;Absent&#xa0;» après</translation>
    </message>
    <message>
        <source>minutes of inactivity</source>
        <translation>minutes d’inactivité</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>Discussions archivées</translation>
    </message>
    <message>
        <source>Protect with a Pass&amp;word...</source>
        <translation>Protéger par &amp;mot de passe...</translation>
    </message>
    <message>
        <source>&amp;Change Password...</source>
        <translation>&amp;Changer le mot de passe...</translation>
    </message>
    <message>
        <source>&amp;Remove Password...</source>
        <translation>&amp;Supprimer le mot de passe...</translation>
    </message>
    <message>
        <source>Protected with a password.</source>
        <translation>Protégées par un mot de passe.</translation>
    </message>
    <message>
        <source>Not protected.</source>
        <translation>Non protégées.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Remove password</source>
        <translation>Supprimer le mot de passe</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Protect archived chats</source>
        <translation>Protéger les discussions archivées</translation>
    </message>
    <message>
        <source>It will be asked every time you want to show the archived chats.</source>
        <translation>Il sera demandé chaque fois que vous voudrez afficher les discussions archivées.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Repeat it:</source>
        <translation>&amp;Confirmer&#xa0;:</translation>
    </message>
    <message>
        <source>Password for the archived chats:</source>
        <translation>Mot de passe des discussions archivées&#xa0;:</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>Le mot de passe est incorrect.</translation>
    </message>
</context>
<context>
    <name>TelegramConnection</name>
    <message>
        <source>Deleted account</source>
        <translation>Compte supprimé</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>Utilisateur %1</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Other contacts</source>
        <translation>Autres contacts</translation>
    </message>
    <message>
        <source>Group chats</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Chaînes</translation>
    </message>
    <message>
        <source>Other chats</source>
        <translation>Autres discussions</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>Discussions archivées</translation>
    </message>
    <message>
        <source>Could not sign in:
%1</source>
        <translation>Connexion impossible&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Could not load your contacts:
%1</source>
        <translation>Impossible de charger vos contacts&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Could not add the contact:
%1</source>
        <translation>Impossible d’ajouter le contact&#xa0;:
%1</translation>
    </message>
    <message>
        <source>%1 does not have a Telegram account with that number.</source>
        <translation>%1 n’a pas de compte Telegram avec ce numéro.</translation>
    </message>
    <message>
        <source>Could not block the contact:
%1</source>
        <translation>Impossible de bloquer le contact&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Could not unblock the contact:
%1</source>
        <translation>Impossible de débloquer le contact&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Could not leave the channel:
%1</source>
        <translation>Impossible de quitter la chaîne&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Could not leave the group:
%1</source>
        <translation>Impossible de quitter le groupe&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Could not delete the message:
%1</source>
        <translation>Impossible de supprimer le message&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Could not delete the conversation:
%1</source>
        <translation>Impossible de supprimer la conversation&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Could not delete the contact:
%1</source>
        <translation>Impossible de supprimer le contact&#xa0;:
%1</translation>
    </message>
    <message>
        <source>[Poll: %1]</source>
        <translation>[Sondage&#xa0;: %1]</translation>
    </message>
    <message>
        <source>[Photo]</source>
        <translation>[Photo]</translation>
    </message>
    <message>
        <source>[Video]</source>
        <translation>[Vidéo]</translation>
    </message>
    <message>
        <source>[GIF]</source>
        <translation>[GIF]</translation>
    </message>
    <message>
        <source>[Sticker %1]</source>
        <translation>[Autocollant %1]</translation>
    </message>
    <message>
        <source>[Voice message]</source>
        <translation>[Message vocal]</translation>
    </message>
    <message>
        <source>[Video message]</source>
        <translation>[Message vidéo]</translation>
    </message>
    <message>
        <source>[Audio]</source>
        <translation>[Audio]</translation>
    </message>
    <message>
        <source>[File: %1]</source>
        <translation>[Fichier&#xa0;: %1]</translation>
    </message>
    <message>
        <source>[Location]</source>
        <translation>[Position]</translation>
    </message>
    <message>
        <source>[Contact]</source>
        <translation>[Contact]</translation>
    </message>
    <message>
        <source>[Call]</source>
        <translation>[Appel]</translation>
    </message>
    <message>
        <source>[Message not supported]</source>
        <translation>[Message non pris en charge]</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonyme</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>Connexion avec un code QR</translation>
    </message>
    <message>
        <source>Open Telegram on your phone, go to Settings → Devices → Link Desktop Device and scan this code.</source>
        <translation>Ouvrez Telegram sur votre téléphone, allez dans Paramètres → Appareils → Associer un appareil de bureau et scannez ce code.</translation>
    </message>
    <message>
        <source>Could not save the Telegram session in %1.</source>
        <translation>Impossible d’enregistrer la session Telegram dans %1.</translation>
    </message>
    <message>
        <source>Enter your phone number to sign in.</source>
        <translation>Saisissez votre numéro de téléphone pour vous connecter.</translation>
    </message>
    <message>
        <source>Could not start the Telegram library:
%1</source>
        <translation>Impossible de démarrer la bibliothèque Telegram&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Could not start the QR code sign-in:
%1</source>
        <translation>Impossible de lancer la connexion par code QR&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Telegram did not accept the phone number %1:
%2</source>
        <translation>Telegram a refusé le numéro de téléphone %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>The number %1 does not have a Telegram account. Create it first with the official Telegram app.</source>
        <translation>Le numéro %1 n’a pas de compte Telegram. Créez-le d’abord avec l’application Telegram officielle.</translation>
    </message>
    <message>
        <source>Telegram asks for a sign-in step that quillor does not support yet (%1).</source>
        <translation>Telegram demande une étape de connexion que Quillor ne prend pas encore en charge (%1).</translation>
    </message>
    <message>
        <source>Your Telegram session has been closed.</source>
        <translation>Votre session Telegram a été fermée.</translation>
    </message>
    <message>
        <source>Sign in...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <source>Telegram has sent a code to the Telegram app on your other devices.</source>
        <translation>Telegram a envoyé un code à l’application Telegram de vos autres appareils.</translation>
    </message>
    <message>
        <source>Telegram has sent a code by SMS to %1.</source>
        <translation>Telegram a envoyé un code par SMS au %1.</translation>
    </message>
    <message>
        <source>Telegram is calling %1 to tell you the code.</source>
        <translation>Telegram appelle le %1 pour vous donner le code.</translation>
    </message>
    <message>
        <source>Telegram has sent you a sign-in code.</source>
        <translation>Telegram vous a envoyé un code de connexion.</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>Code&#xa0;:</translation>
    </message>
    <message>
        <source>The code is not correct. Try again.</source>
        <translation>Le code est incorrect. Réessayez.</translation>
    </message>
    <message>
        <source>Your account has two-step verification. Enter your password.</source>
        <translation>Votre compte est protégé par la validation en deux étapes. Saisissez votre mot de passe.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Indice&#xa0;: %1</translation>
    </message>
    <message>
        <source>The password is not correct. Try again.</source>
        <translation>Le mot de passe est incorrect. Réessayez.</translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Choose how Quillor looks. The change is applied right away.</source>
        <translation>Choisissez l’apparence de Quillor. Le changement s’applique immédiatement.</translation>
    </message>
    <message>
        <source>The system look is fully restored when Quillor is opened again.</source>
        <translation>L’apparence du système est entièrement rétablie à la prochaine ouverture de Quillor.</translation>
    </message>
    <message>
        <source>&amp;Open themes folder</source>
        <translation>&amp;Ouvrir le dossier des thèmes</translation>
    </message>
    <message>
        <source>Copy a theme&apos;s folder here to install it.</source>
        <translation>Copiez ici le dossier d’un thème pour l’installer.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Open Quillor</source>
        <translation>&amp;Ouvrir Quillor</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>Connexion en cours...</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>Apparaître hors ligne</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Absent</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 message non lu</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>%1 messages non lus</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>Non connecté</translation>
    </message>
</context>
</TS>
